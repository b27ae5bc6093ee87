#include "platform/ui/InvalidInput.h"

#include "platform/db/storage/ColumnRule.h"
#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/storage/AmountText.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/ui/BoxCaption.h"
#include "platform/ui/MessageBox.h"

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

// Why a text shown by `displayFormat` cannot be written as typed: not in the program's notation,
// or with more decimals than the format shows (none where the column holds whole numbers). Empty
// when it can.
QString textRefusal(db::FieldType type, const QString &text, const QString &displayFormat, bool whole)
{
    if (!db::isNumeric(type))
        return QString();
    const int decimals = whole || holdsWholeNumbers(type) ? 0 : db::FieldFormat::typedDecimals(type, displayFormat);
    return db::amountTextRefusal(text, decimals);
}

QString notConverted(db::FieldType type, const QString &text)
{
    bool fits = true;
    db::FieldCodec::toStorage(type, text, &fits);
    return fits ? QString() : QStringLiteral("'%1' no es %2.").arg(text, expected(type));
}

} // namespace

QString invalidInputMessage(db::FieldType type, const QString &text, const QString &displayFormat)
{
    // A number is written as the program writes it, or it would be stored as another number: a
    // decimal comma would be read a hundred times larger, a whole number field would round away
    // the decimals, and an amount with more decimals than it shows would be kept other than seen.
    // A kind alone says how wide its whole numbers go; what an amount or a rate may reach is its
    // column's, told in its own words by the field's rule.
    QString refusal = textRefusal(type, text, displayFormat, false);
    if (refusal.isEmpty() && holdsWholeNumbers(type) && !text.trimmed().isEmpty())
        refusal = db::ColumnRule::refusal({QString(), type}, db::amountOfText(text), text);
    return refusal.isEmpty() ? notConverted(type, text) : refusal;
}

QString invalidInputMessage(const db::Field &field, const QString &text, const QString &shownFormat)
{
    const QString format = shownFormat.isEmpty() ? field.displayFormat() : shownFormat;
    QString refusal = textRefusal(field.type(), text, format, field.check().whole());
    if (refusal.isEmpty() && db::isNumeric(field.type()) && !text.trimmed().isEmpty())
        refusal = field.numberRefusal(db::amountOfText(text), text);
    return refusal.isEmpty() ? notConverted(field.type(), text) : refusal;
}

void showInvalidInput(const QString &message)
{
    MessageBox::ask({MessageKind::Error, QStringLiteral("Error"), message, {{Answer::Ok, QStringLiteral("Aceptar")}}});
}

void showInvalidInput(const QWidget &box, const QString &message)
{
    showInvalidInput(withCaption(captionOf(box), message));
}

} // namespace ui
