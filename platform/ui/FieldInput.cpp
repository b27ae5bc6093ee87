/*
 * Tests typed text by running the storage conversion itself, and words the refusal in Spanish.
 */
#include "platform/ui/FieldInput.h"

#include "platform/db/storage/FieldCodec.h"

namespace ui {

bool fitsField(db::FieldType type, const QString &text)
{
    bool ok = true;
    db::FieldCodec::toStorage(type, text, &ok);
    return ok;
}

QString badInputMessage(db::FieldType type, const QString &text)
{
    const auto message = [&text](const char *what) {
        // Both texts go in through one arg() call, so a typed "%2" is shown as typed instead of
        // being replaced by the description.
        return QStringLiteral("'%1' no es %2.").arg(text, QString::fromUtf8(what));
    };
    switch (type) {
    case db::FieldType::Date:
        return message("una fecha válida");
    case db::FieldType::Time:
        return message("una hora válida");
    case db::FieldType::DateTime:
        return message("una fecha y hora válida");
    case db::FieldType::Boolean:
        return message("un valor lógico válido");
    // Every kind not listed above is worded as numeric.
    default:
        return message("un valor numérico válido");
    }
}

} // namespace ui
