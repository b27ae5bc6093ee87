/*
 * Lists a building's expense accounts from Accounts, first adding an ordinary one when the
 * filtered table is empty. The filter is set before the emptiness test, and the new row is written
 * to satisfy it, so the walk that follows can pick it up.
 */
#include "quor/collections/saldos/CuentasDelEdificio.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

void AgregarCuentaOrdinaria(db::Table &cuentas, int edificio, const QString &nombreEdificio)
{
    if (!cuentas.append())
        throw FallaDePlanilla{cuentas.lastError().message};
    Poner(cuentas, "EDIFICIO", edificio);
    Poner(cuentas, "NUMERO", 0);
    // A name shorter than four characters is used whole.
    Poner(cuentas, "CODIGO", nombreEdificio.left(4));
    Poner(cuentas, "NOMBRE", q("Expensas comunes"));
    // Must be false: the list is filtered by "not CTACTE" and would otherwise hide the new
    // account.
    Poner(cuentas, "CTACTE", false);
    Grabar(cuentas);
}

} // namespace

QList<CuentaDeEdificio> CuentasDelEdificio(TDM1 &dm, int edificio, const QString &nombreEdificio)
{
    db::Table &cuentas = *dm.Accounts;
    Filtrar(cuentas, q("Edificio = %1 and not CTACTE").arg(NumeroDeFiltro(edificio)));
    if (cuentas.isEmpty())
        AgregarCuentaOrdinaria(cuentas, edificio, nombreEdificio);
    QList<CuentaDeEdificio> lista;
    RecorrerFilas(cuentas, LaListaDeCuentas(edificio), [&lista](db::Table &fila) {
        lista << CuentaDeEdificio{int(fila.fieldByName(q("NUMERO"))->asInteger()), Valor(fila, "NOMBRE").toString()};
    });
    // The walk moves the cursor, so the table is put back on its first account for the caller.
    cuentas.first();
    return lista;
}
