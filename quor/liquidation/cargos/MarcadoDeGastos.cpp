/*
 * Marks, totals and retires vouchers through the shared `Gastos` table, and words the results for
 * the window. Marking and totalling walk the whole view and keep their sums in whole
 * ten-thousandths, turned back into a double at the end. Toggling and retiring act on the row the
 * table stands on, so the caller must have placed it first.
 */
#include "quor/liquidation/cargos/MarcadoDeGastos.h"

#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/comun/PosicionGuardada.h"

#include "common/Dinero.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

void Marcar(db::Table &gastos, const char *campo, bool valor)
{
    if (!gastos.edit())
        throw FallaDePlanilla{gastos.lastError().message};
    Poner(gastos, campo, valor);
    Grabar(gastos);
}

} // namespace

MarcaDeGastos MarcarGastos(TDM1 &dm, bool marcar)
{
    db::Table &gastos = *dm.Gastos;
    MarcaDeGastos marca;
    // An integer sum: adding many doubles would gather rounding errors, and the total could differ
    // from the amounts shown.
    qint64 suma = 0;
    {
        PosicionGuardada posicion(gastos);
        OperacionDePlanilla operacion(dm);
        RecorrerFilas(gastos, q("los gastos"), [&](db::Table &) {
            // A row already in the wanted state is not edited or posted, yet it still counts
            // below: with 3 vouchers, one of them marked before, marking gives 3.
            if (gastos.fieldByName(q("MARCADO"))->asBoolean() != marcar)
                Marcar(gastos, "MARCADO", marcar);
            if (marcar) {
                ++marca.marcados;
                suma += Dinero::ADiezmilesimos(Importe(gastos, "IMPORTE"));
            }
        });
        operacion.confirmar();
    }
    marca.total = Dinero::DeDiezmilesimos(suma);
    return marca;
}

double TotalMarcado(TDM1 &dm)
{
    db::Table &gastos = *dm.Gastos;
    qint64 suma = 0;
    {
        PosicionGuardada posicion(gastos);
        RecorrerFilas(gastos, q("los gastos"), [&suma](db::Table &fila) {
            if (fila.fieldByName(q("MARCADO"))->asBoolean())
                suma += Dinero::ADiezmilesimos(Importe(fila, "IMPORTE"));
        });
    }
    return Dinero::DeDiezmilesimos(suma);
}

void AlternarMarca(TDM1 &dm)
{
    db::Table &gastos = *dm.Gastos;
    // With no voucher in view there is no row to toggle, and nothing is written.
    if (!gastos.isEmpty())
        Marcar(gastos, "MARCADO", !gastos.fieldByName(q("MARCADO"))->asBoolean());
}

void NoMostrarGasto(TDM1 &dm)
{
    db::Table &gastos = *dm.Gastos;
    if (gastos.isEmpty())
        return;
    Marcar(gastos, "LIQUIDADO", true);
    // The voucher has left the view: the list goes on from the row after it.
    gastos.refresh();
}

QString MensajeDeMarcado(int marcados)
{
    if (marcados == 0)
        return q("No se marcaron registros.");
    if (marcados == 1)
        return q("Se marcó un solo registro.");
    return q("Se marcaron %1 registros.").arg(marcados);
}

QString TotalDeGastos(double total)
{
    return q("$ ") + FormatearImporte(total);
}
