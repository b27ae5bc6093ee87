/*
 * Builds the filter that picks the debtors' balance rows and reads the accounts of a building to
 * choose from. FiltroDeMorosos only composes text, while CuentasDeMorosos walks the table through
 * a cursor of its own.
 */
#include "quor/collections/morosos/ListaDeMorosos.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const char *CampoDe(SaldoDeudor saldo)
{
    switch (saldo) {
    case SaldoDeudor::Expensas: return "Saldo_E";
    case SaldoDeudor::Intereses: return "Saldo_I";
    case SaldoDeudor::Gastos: return "Saldo_G";
    case SaldoDeudor::Todos: break;
    }
    return nullptr;
}

} // namespace

QString FiltroDeMorosos(int edificio, int cuenta, SaldoDeudor saldo, double minimo)
{
    const QString cuentaDelEdificio = q("(Edificio = %1) and (Cuenta = %2)").arg(NumeroDeFiltro(edificio)).arg(NumeroDeFiltro(cuenta));
    const char *campo = CampoDe(saldo);
    if (!campo)
        return cuentaDelEdificio;
    // Strictly greater: with a minimum of 0, a settled balance is not listed.
    return cuentaDelEdificio + q(" and (%1 > %2)").arg(QLatin1String(campo), NumeroDeFiltro(minimo));
}

QList<CuentaDeMorosos> CuentasDeMorosos(const std::shared_ptr<db::Database> &base, int edificio)
{
    QList<CuentaDeMorosos> cuentas;
    CursorPropio lectura(base, q("Accounts.DB"), q("Edificio = %1").arg(NumeroDeFiltro(edificio)));
    QList<int> vistos;
    RecorrerFilas(lectura, LaListaDeCuentas(edificio), [&](db::Table &t) {
        const int numero = int(t.fieldByName(q("NUMERO"))->asInteger());
        // A repeated number is skipped, so the name kept is that of its first row.
        if (!vistos.contains(numero)) {
            vistos << numero;
            cuentas << CuentaDeMorosos{numero, t.fieldByName(q("NOMBRE"))->asString()};
        }
    });
    return cuentas;
}
