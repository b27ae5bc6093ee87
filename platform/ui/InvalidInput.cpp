#include "platform/ui/InvalidInput.h"

#include "platform/db/AmountText.h"
#include "platform/db/storage/FieldCodec.h"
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

} // namespace

QString invalidInputMessage(db::FieldType type, const QString &text)
{
    const db::AmountReading reading = db::isNumeric(type) ? db::readAmountText(text) : db::AmountReading::Amount;
    // The engine drops every ",": a decimal comma would be read a hundred times larger.
    if (reading == db::AmountReading::DecimalComma)
        return db::decimalCommaMessage(text);
    const bool amount = type == db::FieldType::Float || type == db::FieldType::Currency;
    bool fits = !(amount && reading == db::AmountReading::NotAnAmount);
    if (fits)
        db::FieldCodec::toStorage(type, text, &fits);
    return fits ? QString() : QStringLiteral("'%1' no es %2.").arg(text, expected(type));
}

void showInvalidInput(const QString &message)
{
    MessageBox::ask({MessageKind::Error, QStringLiteral("Error"), message, {{Answer::Ok, QStringLiteral("Aceptar")}}});
}

} // namespace ui
