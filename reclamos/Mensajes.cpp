/*
 * Shows the claims windows' messages and questions. The two notices share one helper with a single
 * "Aceptar" button, the yes-or-no question uses the same message box, and deletions get a dialog
 * of their own.
 */
#include "reclamos/Definitions.h"

#include "reclamos/TFormBorrarMensaje.h"

namespace {

const ui::MessageButton Aceptar{ui::Answer::Ok, QStringLiteral("Aceptar")};

void Avisar(ui::MessageKind tipo, const QString &titulo, const QString &texto)
{
    ui::MessageBox::ask({tipo, titulo, texto, {Aceptar}, ui::Answer::Ok, ui::Answer::Ok});
}

} // namespace

void MensajeInfo(const QString &texto)
{
    Avisar(ui::MessageKind::Information, QStringLiteral("Información"), texto);
}

void MensajeErr(const QString &texto)
{
    Avisar(ui::MessageKind::Error, QStringLiteral("Error"), texto);
}

ui::Answer MensajeSiNo(const QString &texto)
{
    // Both closing arguments are No, so only the "Si" button gives Yes.
    return ui::MessageBox::ask({ui::MessageKind::Confirmation,
                                QStringLiteral("Confirmar"),
                                texto,
                                {{ui::Answer::Yes, QStringLiteral("&Si")}, {ui::Answer::No, QStringLiteral("&No")}},
                                ui::Answer::No,
                                ui::Answer::No});
}

ui::Answer ConfirmarBorrado(const QString &mensaje, const QString &titulo, const QString &descripcion, int tipo)
{
    TFormBorrarMensaje dialogo;
    dialogo.Preparar(mensaje, titulo, descripcion, tipo);
    // The cast checks nothing: the dialog has to end with the number of a `ui::Answer`.
    return ui::Answer(dialogo.exec());
}
