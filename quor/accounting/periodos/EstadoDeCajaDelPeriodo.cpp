/*
 * Finds or creates a period's cash statement row and leaves the table standing on it. A row that
 * already exists is returned untouched, so its dates are not recalculated from the description.
 */
#include "quor/accounting/periodos/EstadoDeCajaDelPeriodo.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesPeriodos.h"

bool UbicarEstadoDeCaja(TDM1 &dm, int edificio, int periodo, const QString &descripcion, db::Error &error)
{
    db::Table &caja = *dm.Caja_Ed;
    if (caja.findKey({edificio, periodo}))
        return true;
    if (!caja.append()) {
        error = caja.lastError();
        return false;
    }
    const std::pair<const char *, QVariant> valores[] = {{"EDIFICIO", edificio},
                                                         {"PERIODO", periodo},
                                                         {"FECHA_SALD", InicioPeriodo(descripcion)},
                                                         {"FECHA", FinPeriodo(descripcion)}};
    for (const auto &[campo, valor] : valores)
        caja.fieldByName(QString::fromLatin1(campo))->setValue(valor);
    if (caja.post())
        return true;
    error = caja.lastError();
    // Drops the refused new row so that the table does not stay in insertion; the error is taken
    // first.
    caja.cancel();
    return false;
}
