/*
 * Reads the bank current accounts a payment can be drawn on and pairs them with the names of their
 * buildings.
 */
#include "quor/accounting/pagos/CuentasBancarias.h"

#include "common/LecturaFallida.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"

QList<CuentaBancaria> CuentasBancarias(TDM1 &dm, const QString &filtroEdificios)
{
    // The outer parentheses make the CtaCte test hold for the whole list of buildings; without
    // them "and" would bind to the last term alone. For building 5 the filter is "((Edificio = 0)
    // or (Edificio = 5)) and (CtaCte = TRUE)".
    const QString filtro = filtroEdificios.isEmpty()
                               ? QStringLiteral("(Edificio = 0) and (CtaCte = TRUE)")
                               : QStringLiteral("((Edificio = 0) or ") + filtroEdificios + QStringLiteral(") and (CtaCte = TRUE)");
    QList<CuentaBancaria> cuentas;
    // A cursor of its own, so the filter and the position of dm.Accounts stay as they are.
    CursorPropio cursor(dm.Accounts->database(), dm.Accounts->tableName(), filtro);
    RecorrerFilas(cursor, LaListaDeCuentasBancarias(), [&](db::Table &t) {
        const QVariant edificio = t.fieldByName(QStringLiteral("EDIFICIO"))->value();
        cuentas.push_back({t.fieldByName(QStringLiteral("CODIGO"))->asString() + QStringLiteral(": ")
                               + t.fieldByName(QStringLiteral("NOMBRE"))->asString(),
                           t.fieldByName(QStringLiteral("NUMERO"))->value(), edificio.toInt(),
                           dm.Edificios->lookup(QStringLiteral("COD"), {edificio}, QStringLiteral("NOMBRE")).toString()});
    });
    return cuentas;
}
