/*
 * Adds up a building's money from the ledger, the account summaries and the cheques in hand. Each
 * public function builds its SQL and passes it to Leer, which binds the values by position and
 * feeds the rows to a lambda that accumulates the result. Amounts become integers row by row,
 * before any addition, so floating-point error does not build up across rows.
 */
#include "quor/accounting/estadocaja/SumasDelPeriodo.h"

#include "common/Dinero.h"
#include "platform/db/sql/Query.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"

#include <functional>

namespace {

// The rows of `sql` with `valores` bound, each handed to `fila`; `que` names them should their read
// fail (RecorrerFilas throws then).
void Leer(TDM1 &dm, const QString &sql, const QVariantList &valores, const QString &que,
          const std::function<void(const db::Query &)> &fila)
{
    db::Query consulta(dm.Database1);
    consulta.setSql(sql);
    for (const QVariant &valor : valores)
        consulta.addBindValue(valor);
    // A failed read throws from here, so callers never receive a partial sum.
    RecorrerFilas(consulta, que, fila);
}

// A NULL amount reads as 0.0 and so adds nothing.
qint64 Diezmilesimos(const QVariant &valor)
{
    return Dinero::ADiezmilesimos(valor.toDouble());
}

QString DelPeriodo(int edificio, int periodo)
{
    return QString::fromUtf8(" del período %1 del edificio %2").arg(periodo).arg(edificio);
}

} // namespace

SumasDeMovimientos SumarMovimientos(TDM1 &dm, int edificio, int periodo, std::optional<int> cuenta)
{
    SumasDeMovimientos sumas;
    QString sql = QStringLiteral("SELECT Debe, Haber FROM Movimientos WHERE Edificio = ? AND Periodo = ?");
    QVariantList valores{edificio, periodo};
    // Tests presence, not value: account 0 still filters, and only an empty optional takes in the
    // whole building.
    if (cuenta) {
        sql += QStringLiteral(" AND Cuenta = ?");
        valores << *cuenta;
    }
    Leer(dm, sql, valores, QStringLiteral("los movimientos") + DelPeriodo(edificio, periodo), [&sumas](const db::Query &fila) {
        sumas.debe += Diezmilesimos(fila.value(0));
        sumas.haber += Diezmilesimos(fila.value(1));
    });
    return sumas;
}

QList<TotalDeCuenta> TotalesDeCuentas(TDM1 &dm, int edificio, int periodo, int totalCuenta)
{
    QList<TotalDeCuenta> totales;
    // One entry per row, unsummed and in no guaranteed order.
    Leer(dm, QStringLiteral("SELECT Cuenta, Total FROM Resumen WHERE Edificio = ? AND Periodo = ? AND Subcuenta = ?"),
         {edificio, periodo, totalCuenta}, QStringLiteral("los totales de las cuentas") + DelPeriodo(edificio, periodo),
         [&totales](const db::Query &fila) { totales.append({fila.value(0).toInt(), Diezmilesimos(fila.value(1))}); });
    return totales;
}

qint64 ChequesEnCarteraDelEdificio(TDM1 &dm, int edificio)
{
    qint64 suma = 0;
    Leer(dm,
         QStringLiteral("SELECT MONTO_IN FROM Caja WHERE EDIFICIO = ? AND COALESCE(CHEQUE, 0) <> 0 AND COALESCE(COBRADO, 0) = 0"),
         {edificio}, QStringLiteral("los cheques en cartera del edificio %1").arg(edificio),
         [&suma](const db::Query &fila) { suma += Diezmilesimos(fila.value(0)); });
    return suma;
}
