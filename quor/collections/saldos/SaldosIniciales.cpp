/*
 * Walks a building's owners once and opens one account for each, reusing the same `cuenta` with a
 * new owner each time. The cursor supplies the owners, while rows are looked up and added through
 * the tables of `dm`.
 */
#include "quor/collections/saldos/SaldosIniciales.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "quor/collections/saldos/CuentaDePropietario.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

void CrearSaldosIniciales(TDM1 &dm, CuentaDePropietario cuenta, const QDate &fecha)
{
    OperacionDePlanilla operacion(dm);
    CursorPropio propietarios(dm.Database1, QStringLiteral("Propieta.DB"), QStringLiteral("Edificio = %1").arg(NumeroDeFiltro(cuenta.edificio)));
    // One operation: an owner that cannot be read undoes the balances opened before it.
    RecorrerFilas(propietarios, LaListaDePropietarios(cuenta.edificio), [&](db::Table &lista) {
        cuenta.propietario = lista.fieldByName(QStringLiteral("COD"))->asFloat();
        // Filtered to this owner's account before the next call, which relies on it to tell
        // whether the balance row is missing.
        Filtrar(*dm.Saldos, FiltroDeCuenta(cuenta.propietario, cuenta.cuenta));
        AgregarSaldoSiFalta(dm, cuenta, fecha);
        AbrirConSaldoAnterior(dm, cuenta, fecha);
    });
    operacion.confirmar();
}
