/*
 * Shared steps of the cheque windows: resetting a table's view, deleting with confirmation,
 * running an operation with its failure reported, and refreshing the main window's panels.
 */
#include "quor/accounting/proveedores/VistasDeCheques.h"

#include "platform/db/Table.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

void QuitarVista(db::Table &tabla)
{
    tabla.setFiltered(false);
    tabla.setFilter(QString());
    tabla.setIndexName(QString());
}

bool BorrarConfirmado(db::Table &tabla, const QString &pregunta)
{
    if (tabla.isEmpty() || MensajeConfirmacion(pregunta) != 6)
        return false;
    if (!tabla.deleteRecord())
        MensajeError(tabla.lastError().message);
    // True means the user confirmed, not that the row is gone: a refused delete ends here as well.
    return true;
}

bool HacerOperacion(const std::function<void()> &operacion, std::initializer_list<db::Table *> tablas)
{
    try {
        operacion();
        return true;
    } catch (const FallaDePlanilla &falla) {
        // A failure without a message is not told, but the tables are still read again. Other
        // exception types pass through to the caller.
        if (!falla.mensaje.isEmpty())
            MensajeError(falla.mensaje);
        for (db::Table *tabla : tablas)
            tabla->refresh();
        return false;
    }
}

void RefrescarPanelesDeCheques()
{
    if (FormMain)
        FormMain->Calendar1DblClick();
}
