/*
 * Deletes a table's current row once the user confirms, and tells a refusal with the table's own
 * reason.
 */
#include "quor/registers/BorrarRegistro.h"

#include "platform/db/Table.h"
#include "platform/ui/MessageBox.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

void BorrarRegistroConfirmado(db::Table &tabla, const QString &campo, const QString &queCosa)
{
    if (MensajeConfirmacion(QStringLiteral("¿Está seguro de querer borrar este registro?\r\r")
                            + tabla.fieldByName(campo)->asString())
        != int(ui::Answer::Yes))
        return;
    // The empty check comes first, so an empty view attempts no delete and shows no error.
    if (!tabla.isEmpty() && !tabla.deleteRecord())
        MensajeError(QStringLiteral("No se pudo borrar ") + queCosa + QStringLiteral(":\r") + tabla.lastError().message);
}
