/*
 * Prints the current expense sheet along one of two paths. The print options are read and the cash
 * statement is positioned first, because both paths may need that statement. A building with its
 * own template goes to PlantillaDePlanilla and returns; otherwise the visible columns decide the
 * orientation, the band width is measured from that page, and DisponerColumnas places the columns
 * before the report is built.
 */
#include "quor/liquidation/impresion/ImpresionDePlanilla.h"

#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/impresion/PlantillaDePlanilla.h"
#include "quor/liquidation/impresion/TFormReportGastos.h"
#include "quor/liquidation/planilla/TotalesDePlanilla.h"
#include "quor/liquidation/reportes/ImpresionDeProrrateo.h"
#include "quor/liquidation/reportes/PaginaDeProrrateo.h"
#include "quor/liquidation/reportes/PlantillaDelEdificio.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <algorithm>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

int ColumnasProrrateadas(const TDM1 &dm)
{
    const ColumnasVisibles columnas = ColumnasDelEdificio(dm);
    return int(std::count(columnas.begin(), columnas.end(), true));
}

void DisponerColumnas(TFormReportGastos &reporte, int columnas, bool porcentajes)
{
    const int w = reporte.AnchoDeBanda();
    reporte.ImprimirPorcentajes = porcentajes;
    reporte.PosPorcentaje = porcentajes ? w - 60 : w + 1;
    // With w = 718, percentages and 3 columns, the percentage stands at 658 and the amounts at
    // 439, 512 and 585; columns 4 to 10 go to -718. The negative place is the mark by which
    // TFormReportGastos hides a column and stops counting those in use.
    for (int k = 1; k <= 10; ++k)
        reporte.PosColumna[k - 1] = k <= columnas ? reporte.PosPorcentaje - 73 * (columnas - k + 1) : -w;
    reporte.AnchoDetalle = reporte.PosColumna[0] - 64;
}

void ImprimirPlanilla(TDM1 &dm, const Mostrar &mostrar)
{
    const PaginaDeProrrateo pagina = LeerPagina(PlanillaTopMargin, PlanillaLeftMargin, PlanillaBottomMargin, PlanillaRightMargin,
                                                PlanillaFootpage, PlanillaPaperSize);
    PosicionarCajaDelPeriodo(dm);

    const QString plantilla = PlantillaDelEdificio(dm, "PLANILLA_G");
    if (!plantilla.isEmpty()) {
        PlantillaDePlanilla(dm).imprimir(plantilla, mostrar);
        return;
    }

    const int columnas = ColumnasProrrateadas(dm);
    // Without this return the first column would also lie at -w, and the line's text, sized from
    // it, would get a negative width.
    if (columnas == 0) {
        MensajeError(q("Hay un problema con la definición de columnas del consorcio.\rVerifique que haya al menos una "
                       "columna porcentual (casilla\r\"Montos fijos\" destildada)."));
        return;
    }
    TFormReportGastos reporte;
    reporte.Pagina = pagina.pagina;
    reporte.Pagina.orientation = columnas >= 6 ? report::Orientation::Landscape : report::Orientation::Portrait;
    // Measured after paper, margins and orientation are set, since the width comes from `Pagina`.
    const int w = reporte.AnchoDeBanda();
    reporte.AltoPie = pagina.pie;
    reporte.AnchoLinea = w - 1;
    reporte.AnchoNotas = w - 50;
    DisponerColumnas(reporte, columnas, dm.CtaEdificio->fieldByName(q("PORCENTUALES"))->asBoolean());
    EjecutarOperacion([&] { mostrar(reporte.Paginas(dm), q("Liquidación de expensas comunes")); });
}
