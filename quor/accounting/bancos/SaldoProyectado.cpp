/*
 * Builds the filters for an account's rows and adds those rows up to a balance at a date. The
 * projection makes up to three passes through one summing routine, each adding into the same
 * running total with the sign its own function gives. The account window lists its rows with the
 * same filters, so a change to one of them alters both the lists and the balance.
 */
#include "quor/accounting/bancos/SaldoProyectado.h"

#include "common/Dinero.h"
#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Walks the rows of `tabla`'s table under `filtro` (`que` names them when their read fails)
// dated on or before `dia` in `fecha`, adding what `importe` makes of each; returns how many
// were counted.
int Sumar(db::Table &tabla, const QString &filtro, const QString &que, const char *fecha, const QDate &dia, qint64 &saldo,
          const std::function<qint64(db::Table &)> &importe)
{
    // The walk has a cursor and filter of its own, since `tabla` is the shared table whose current
    // row and filter a window may be showing.
    CursorPropio cursor(tabla.database(), tabla.tableName(), filtro);
    int contadas = 0;
    RecorrerFilas(cursor, que, [&](db::Table &t) {
        const QDate dada = t.fieldByName(q(fecha))->asDate();
        // A row without a date is left out of the sum and of the count, like a later one.
        if (!dada.isValid() || dada > dia)
            return;
        saldo += importe(t);
        ++contadas;
    });
    return contadas;
}

// Whole units keep long sums free of floating-point drift: 1250.5 becomes 12505000.
qint64 Diezmilesimos(db::Table &t, const char *campo)
{
    return Dinero::ADiezmilesimos(t.fieldByName(q(campo))->asFloat());
}

} // namespace

namespace {

// "(<campoEdificio> = 5) and " when the account's number is shared, to keep to its building.
QString DeSuEdificio(const CuentaDelBanco &cuenta, const char *campoEdificio)
{
    // With no building there is nothing to compare, so even a shared number is then filtered by
    // number alone.
    return cuenta.numeroCompartido && !cuenta.edificio.isEmpty()
               ? q("(%1 = %2) and ").arg(q(campoEdificio), NumeroDeFiltro(cuenta.edificio.toInt()))
               : QString();
}

} // namespace

QString FiltroDeMovimientos(const CuentaDelBanco &cuenta)
{
    // Number 7, shared, in building 5 gives "(EDIFICIO = 5) and (CUENTA = 7) and not Cerrada".
    return DeSuEdificio(cuenta, "EDIFICIO") + q("(CUENTA = %1) and not Cerrada").arg(NumeroDeFiltro(cuenta.numero));
}

QString FiltroDeDiferidos(const CuentaDelBanco &cuenta)
{
    return DeSuEdificio(cuenta, "Edificio") + q("(Cuenta = %1) and not Pagado").arg(NumeroDeFiltro(cuenta.numero));
}

QString FiltroDeCheques(int edificio)
{
    return q("(Edificio = %1) and Cheque and not Cobrado").arg(NumeroDeFiltro(edificio));
}

SaldoProyectado ProyectarSaldo(TDM1 &dm, const CuentaDelBanco &cuenta, const QDate &dia)
{
    SaldoProyectado p;
    const QString deLaCuenta = q(" de la cuenta %1").arg(cuenta.numero);
    // Deposits of 1300, extractions of 200, a deferred cheque of 150 and a portfolio cheque of 400
    // give 1100, then 950, then 1350 pesos, held as 13500000.
    p.movimientos = Sumar(*dm.Movimientos, FiltroDeMovimientos(cuenta), q("los movimientos") + deLaCuenta, "Fecha", dia, p.saldo,
                          [](db::Table &t) { return Diezmilesimos(t, "Debe") - Diezmilesimos(t, "Haber"); });
    p.diferidos = Sumar(*dm.Diferidos, FiltroDeDiferidos(cuenta), q("los cheques diferidos") + deLaCuenta, "Fecha_Ch", dia, p.saldo,
                        [](db::Table &t) { return -Diezmilesimos(t, "Importe"); });
    if (!cuenta.edificio.isEmpty())
        p.cheques = Sumar(*dm.Caja, FiltroDeCheques(cuenta.edificio.toInt()), q("los cheques en cartera del edificio ") + cuenta.edificio,
                          "FECHA_CH", dia, p.saldo, [](db::Table &t) { return Diezmilesimos(t, "MONTO_IN"); });
    return p;
}
