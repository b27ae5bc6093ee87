/*
 * Finds or creates the two things an owner's account needs: its balance row in Saldos and its
 * opening entry in CtaCte. Failures are thrown as FallaDePlanilla, so a false result only means
 * that nothing had to be added. The filter text built here is also what other code uses to narrow
 * CtaCte to one account.
 */
#include "quor/collections/saldos/CuentaDePropietario.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/foundation/datos/SaldoNuevo.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

QString FiltroDeCuenta(double propietario, int cuenta)
{
    return q("Propietari = %1 and Cuenta = %2").arg(NumeroDeFiltro(propietario)).arg(NumeroDeFiltro(cuenta));
}

void IrAlSaldo(TDM1 &dm, double propietario, int cuenta)
{
    if (dm.Saldos->locate(q("PROPIETARI;CUENTA"), {propietario, cuenta}))
        return;
    // locate gives false both for a missing row and for a failed read; lastError tells them apart.
    if (dm.Saldos->lastError().isError())
        throw FallaDePlanilla{NoSePudoLeer(q("el saldo del propietario"), dm.Saldos->lastError().message)};
    throw FallaDePlanilla{q("No se encuentra el saldo del propietario.")};
}

bool AgregarSaldoSiFalta(TDM1 &dm, const CuentaDePropietario &cuenta, const QDate &fecha)
{
    db::Error error;
    // Counted by a query on the owner and account, so the answer does not depend on where Saldos
    // stands. No value means the query failed, which must not be taken for a count of 0 and add a
    // second row.
    const std::optional<QVariant> hay = BaseDePlanillas(dm).scalar(
        q("SELECT COUNT(*) FROM Saldos WHERE PROPIETARI = ? AND CUENTA = ?"), {cuenta.propietario, cuenta.cuenta}, &error);
    if (!hay)
        throw FallaDePlanilla{error.message};
    if (hay->toInt() > 0)
        return false;
    db::Table &saldos = *dm.Saldos;
    if (!saldos.append())
        throw FallaDePlanilla{saldos.lastError().message};
    LlenarSaldoNuevo(saldos, {cuenta.propietario, cuenta.cuenta, cuenta.edificio, cuenta.nombreCuenta, fecha});
    Grabar(saldos);
    return true;
}

bool AbrirConSaldoAnterior(TDM1 &dm, const CuentaDePropietario &cuenta, const QDate &fecha)
{
    db::Table &cta = *dm.CtaCte;
    // The filter stays on CtaCte afterwards, whether or not an entry is added.
    Filtrar(cta, FiltroDeCuenta(cuenta.propietario, cuenta.cuenta));
    if (!cta.isEmpty())
        return false;
    if (!cta.append())
        throw FallaDePlanilla{cta.lastError().message};
    Poner(cta, "PROPIETARI", cuenta.propietario);
    Poner(cta, "CUENTA", cuenta.cuenta);
    Poner(cta, "FECHA", fecha);
    Poner(cta, "CONCEPTO", q("Saldo anterior"));
    Poner(cta, "CLASE", int(ClaseDeEntrada::SaldoInicial));
    // The recompute takes its starting balances from the first entry, so these zeros are where the
    // account begins.
    for (const char *campo : {"EXPENSA_S", "INTERES_AC", "GASTOS_S", "TOTAL"})
        Poner(cta, campo, 0.0);
    Grabar(cta);
    return true;
}
