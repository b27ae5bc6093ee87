#include "quor/foundation/utiles/UtilesMensajes.h"

#include "platform/ui/BusyCursor.h"
#include "platform/ui/MessageBox.h"

namespace {

const ui::MessageButton BotonAceptar{ui::Answer::Ok, QStringLiteral("Aceptar")};

int mostrar(ui::MessageKind tipo, const QString &titulo, const QString &texto)
{
    ui::Message mensaje{tipo, titulo, texto, {BotonAceptar}, ui::Answer::Ok, ui::Answer::Ok};
    return static_cast<int>(ui::MessageBox::ask(mensaje));
}

} // namespace

int MensajeAdvertencia(const QString &texto)
{
    return mostrar(ui::MessageKind::Warning, QStringLiteral("Atención"), texto);
}

int MensajeInformacion(const QString &texto)
{
    return mostrar(ui::MessageKind::Information, QStringLiteral("Información"), texto);
}

int MensajeError(const QString &texto)
{
    // A post the edit refused for a text it could not take has already been told by the edit,
    // and its failure carries no text: a second box would show none.
    if (texto.isEmpty())
        return static_cast<int>(ui::Answer::Ok);
    return mostrar(ui::MessageKind::Error, QStringLiteral("Error"), texto);
}

int MensajeConfirmacion(const QString &texto)
{
    ui::Message mensaje{ui::MessageKind::Confirmation,
                        QStringLiteral("Confirmar"),
                        texto,
                        {{ui::Answer::Yes, QStringLiteral("&Si")},
                         {ui::Answer::No, QStringLiteral("&No")}},
                        ui::Answer::No,
                        ui::Answer::No};
    return static_cast<int>(ui::MessageBox::ask(mensaje));
}

void CursorEspera(bool espera)
{
    ui::BusyCursor::setBusy(espera);
}
