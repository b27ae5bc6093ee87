/*
 * Counts and archives old expense vouchers, using the same date filter for both so that the count
 * matches what a run would select. The move is confirmed as one operation before packing begins.
 */
#include "quor/liquidation/archivo/ArchivoDeGastos.h"

#include "quor/liquidation/archivo/ArchivoDePlanillas.h"
#include "quor/liquidation/archivo/MovimientoAlArchivo.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/liquidation/schema/TablasLiquidacion.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

int ContarGastosAntiguos(TDM1 &dm, const QDate &antesDe)
{
    return ContarFilas(dm, q("Gastos.DB"), FiltroDeAntiguos(antesDe));
}

ArchivoDeGastos ArchivarGastos(TDM1 &dm, const QDate &antesDe, const std::function<void(const QString &)> &estado)
{
    AsegurarArchivo(dm, TablaGastosOld());
    ArchivoDeGastos resultado;
    {
        OperacionDePlanilla operacion(dm);
        if (estado)
            estado(q("Archivando comprobantes de gastos..."));
        resultado.comprobantes = MoverAlArchivo(dm, q("Gastos.DB"), FiltroDeAntiguos(antesDe), q("GastosOld.db"));
        operacion.confirmar();
    }
    // The block above has already ended the operation, so a packing failure cannot undo the move
    // and is returned as text.
    resultado.compactacion = CompactarTablas(dm, {q("Gastos.db")}, estado);
    return resultado;
}
