#include "platform/ui/InvalidInput.h"

#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/storage/AmountText.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/ui/MessageBox.h"

#include <limits>

namespace ui {

namespace {

// What the text should have been, as the message says it.
QString expected(db::FieldType type)
{
    switch (type) {
    case db::FieldType::Date: return QStringLiteral("una fecha válida");
    case db::FieldType::Time: return QStringLiteral("una hora válida");
    case db::FieldType::DateTime: return QStringLiteral("una fecha y hora válida");
    case db::FieldType::Boolean: return QStringLiteral("un valor lógico válido");
    default: return QStringLiteral("un valor numérico válido");
    }
}

bool holdsWholeNumbers(db::FieldType type)
{
    return type == db::FieldType::SmallInt || type == db::FieldType::Integer || type == db::FieldType::AutoInc;
}

// Why a whole number written as the program writes numbers does not fit a field of kind `type`,
// naming the bound it passes; empty when it fits. A small field holds a short integer only.
QString outOfRange(db::FieldType type, const QString &text)
{
    const bool small = type == db::FieldType::SmallInt;
    const qint64 lowest = small ? std::numeric_limits<qint16>::min() : std::numeric_limits<qint32>::min();
    const qint64 highest = small ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max();
    const double value = db::amountOfText(text);
    if (value > highest)
        return QStringLiteral("'%1' es demasiado grande: el máximo es %2.").arg(text.trimmed()).arg(highest);
    if (value < lowest)
        return QStringLiteral("'%1' es demasiado pequeño: el mínimo es %2.").arg(text.trimmed()).arg(lowest);
    return QString();
}

} // namespace

QString invalidInputMessage(db::FieldType type, const QString &text, const QString &displayFormat)
{
    // A number is written as the program writes it, or it would be stored as another number: a
    // decimal comma would be read a hundred times larger, a whole number field would round away
    // the decimals, and an amount with more decimals than it shows would be kept other than seen.
    if (db::isNumeric(type)) {
        const bool whole = holdsWholeNumbers(type);
        const int decimals = whole ? 0 : db::FieldFormat::typedDecimals(type, displayFormat);
        QString refusal = db::amountTextRefusal(text, decimals);
        if (refusal.isEmpty() && whole)
            refusal = outOfRange(type, text);
        if (!refusal.isEmpty())
            return refusal;
    }
    bool fits = true;
    db::FieldCodec::toStorage(type, text, &fits);
    return fits ? QString() : QStringLiteral("'%1' no es %2.").arg(text, expected(type));
}

QString invalidInputMessage(const db::Field &field, const QString &text, const QString &shownFormat)
{
    const QString format = shownFormat.isEmpty() ? field.displayFormat() : shownFormat;
    if (const QString refusal = invalidInputMessage(field.type(), text, format); !refusal.isEmpty())
        return refusal;
    return field.isNonNegative() && db::isNumeric(field.type()) && db::amountOfText(text) < 0 ? negativeValueMessage(text)
                                                                                               : QString();
}

QString negativeValueMessage(const QString &text)
{
    return QStringLiteral("'%1': el valor no puede ser negativo.").arg(text.trimmed());
}

void showInvalidInput(const QString &message)
{
    MessageBox::ask({MessageKind::Error, QStringLiteral("Error"), message, {{Answer::Ok, QStringLiteral("Aceptar")}}});
}

} // namespace ui
