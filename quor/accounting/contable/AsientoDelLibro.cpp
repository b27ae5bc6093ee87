/*
 * Books one ledger movement by filling a new row of `Movimientos`, posting it and handing back its
 * number.
 */
#include "quor/accounting/contable/AsientoDelLibro.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

QVariant Asentar(TDM1 &dm, const Asiento &a, const QString &detalle, const QDateTime &cuando)
{
    db::Table &movimientos = *dm.Movimientos;
    // A refused append becomes the exception that the caller's operation expects.
    if (!movimientos.append())
        throw FallaDePlanilla{movimientos.lastError().message};
    Poner(movimientos, "Fecha", cuando.date());
    Poner(movimientos, "Hora", cuando.time());
    Poner(movimientos, "Edificio", a.edificio);
    Poner(movimientos, "Periodo", a.periodo);
    Poner(movimientos, "Cuenta", a.cuenta);
    Poner(movimientos, "Subcuenta", a.subcuenta);
    Poner(movimientos, "Ref", a.ref);
    Poner(movimientos, "Detalle", detalle);
    if (a.moneda.isValid())
        Poner(movimientos, "Moneda", a.moneda);
    if (a.debe != 0)
        Poner(movimientos, "Debe", a.debe);
    if (a.haber != 0)
        Poner(movimientos, "Haber", a.haber);
    Grabar(movimientos);
    // Read from the row the table stands on, so nothing may move the table between the post and
    // this line.
    return Valor(movimientos, "NroOp");
}
