/*
 * Reads one owner's entries of one account from CtaCte, copies each row into a MovimientoDeGastos
 * and hands back either the complete list or nothing at all.
 */
#include "quor/slips/plantillas/desgloses/GastosDeCuentaCorriente.h"

#include "quor/foundation/datos/TDM1.h"

std::optional<QList<MovimientoDeGastos>> GastosDeCuentaCorriente(TDM1 &dm, qint64 propietario, int cuenta,
                                                                 bool soloDebitos)
{
    // An empty optional means the read could not be done, while an owner without entries gets an
    // empty list, so a caller must test the optional before using the list.
    if (!dm.Database1)
        return std::nullopt;
    db::Query consulta(dm.Database1);
    // The table has no key: its entries stand in the order they were added, which is rowid order.
    consulta.setSql(QStringLiteral("SELECT FECHA, GASTOS_DES, GASTOS_D, GASTOS_H, GASTOS_S FROM CtaCte"
                                   " WHERE (PROPIETARI = ?) AND (CUENTA = ?)%1 ORDER BY rowid")
                        .arg(soloDebitos ? QStringLiteral(" AND (GASTOS_D > 0)") : QString()));
    // A double holds whole numbers exactly up to 2^53, so the owner number loses nothing below
    // that.
    consulta.addBindValue(double(propietario));
    consulta.addBindValue(cuenta);
    QList<MovimientoDeGastos> movimientos;
    // Values are taken by position: the SELECT and the fields of MovimientoDeGastos must keep the
    // same order.
    if (!consulta.open() || !consulta.forEachRow([&] {
            movimientos << MovimientoDeGastos{consulta.value(0).toDate(), consulta.value(1).toString(),
                                              consulta.value(2).toDouble(), consulta.value(3).toDouble(),
                                              consulta.value(4).toDouble()};
        }))
        return std::nullopt;
    return movimientos;
}
