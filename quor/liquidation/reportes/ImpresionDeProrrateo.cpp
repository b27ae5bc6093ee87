/*
 * Prints the proration and payment-control sheets from the current building and sheet. Both
 * built-in sheets go the same way: read the data, build the report, run it over the rows of
 * `Liquidacion`, finish the pages and hand them to the preview. A building's own template takes
 * another path and never reaches the pagination here. The functions share the data module's tables
 * and their current rows, so the order in which these are moved matters.
 */
#include "quor/liquidation/reportes/ImpresionDeProrrateo.h"

#include "quor/liquidation/reportes/ArreglosDePagina.h"
#include "quor/liquidation/reportes/PlantillaDeProrrateo.h"
#include "quor/liquidation/reportes/PlantillaDelEdificio.h"
#include "quor/liquidation/reportes/ReportControlPagos.h"
#include "quor/liquidation/reportes/ReportProrrateo.h"
#include "quor/liquidation/reportes/ReportProrrateo3.h"

#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/registers/InformeIncompleto.h"
#include "quor/registers/reportes/VistaPreviaModal.h"

#include "common/ValoresDeFiltro.h"
#include "platform/report/data/TableSource.h"
#include "platform/report/render/PageCollector.h"
#include "platform/report/render/ReportRunner.h"

#include <QScopeGuard>

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using PorFila = std::function<void(report::Band &, const report::ReportRunner &)>;

// The texts a zero has once its mask is applied, for the rows and for the summary. They have to
// follow the masks of the report they go with.
struct Ceros {
    QStringList detalle, resumen;
};

// Runs `r` over the rows of `Liquidacion` as filtered, dressing each row, and finishes its pages.
// The rows are shaded once laid out, so that a row moved to the next page counts there.
std::vector<report::Page> Paginar(report::Report &r, TDM1 &dm, const OpcionesDeProrrateo &o, const PorFila &porFila,
                                  const Ceros &ceros)
{
    db::Table &liquidacion = *dm.Liquidacion;
    // The run moves through the table. The guard brings back the user's row on every way out, the
    // exception below included.
    const db::Table::Bookmark lugar = liquidacion.bookmark();
    const auto volver = qScopeGuard([&] { liquidacion.gotoBookmark(lugar); });
    report::TableSource fuente(&liquidacion);
    report::ReportData datos;
    datos.add(q("Liquidacion"), &fuente);
    report::ReportRunner corrida(r, datos);
    if (porFila)
        corrida.setBandHandler([&](report::Band &banda, bool &) {
            if (banda.kind == report::BandKind::Detail)
                porFila(banda, corrida);
        });
    report::PageCollector paginas;
    // A negative result means the run stopped early. The pages gathered so far are dropped rather
    // than shown as if they were the whole sheet.
    if (corrida.run(paginas) < 0)
        throw FallaDePlanilla{InformeIncompleto(corrida.stopReason())};
    for (report::Page &p : paginas.pages) {
        // Blanking comes before fitting, which passes over empty texts. All three need the final
        // pages: the shading counts the rows that really landed on each one.
        SombrearFilas(p, o.resaltar, o.separacion);
        BlanquearCeros(p, ceros.detalle, ceros.resumen);
        AjustarAlAncho(p);
    }
    // Without the move the pages would be copied, because a member of a local object is not moved
    // on return by itself.
    return std::move(paginas.pages);
}

// A unit under legal action shows its legal text where its interest goes.
void TextoLegal(report::Band &detalle, const report::ReportRunner &corrida)
{
    const bool legales = corrida.evaluate(q("LEGALES")).toBool();
    for (report::Element &e : detalle.elements)
        if (e.name == q("QRDBTextIntereses")) {
            // Field and mask are set in both cases, so that no row depends on what was left in the
            // band by the one before. The legal text takes no number mask.
            e.dataField = legales ? q("TEXTO_LEGA") : q("INTERESES");
            e.mask = legales ? QString() : q("#0.00");
        }
}

} // namespace

std::vector<report::Page> PaginasDeProrrateo(TDM1 &dm, const OpcionesDeProrrateo &o)
{
    const DatosDeProrrateo d = LeerDatosDeProrrateo(dm);
    const PaginaDeProrrateo pagina = LeerPaginaDeProrrateo();
    // The narrow sheet has room for two named columns; a third one calls for the wide sheet.
    if (d.columnasConNombre() > 2) {
        report::Report r = ReportProrrateo3(d, o, pagina);
        return Paginar(r, dm, o,
                       [&](report::Band &detalle, const report::ReportRunner &corrida) {
                           // The wide sheet also arranges each row by its own amounts, which is
                           // why TOTAL_COL1 to TOTAL_COL10 are evaluated for the current row,
                           // column n going to place n - 1.
                           TextoLegal(detalle, corrida);
                           std::array<double, 10> importes{};
                           for (int n = 1; n <= 10; ++n)
                               importes[n - 1] = corrida.evaluate(q("TOTAL_COL%1").arg(n)).toDouble();
                           DisponerFilaAncha(detalle, importes, o.coeficientes);
                       },
                       {{q("0.00"), q("$ 0.00"), q("0.00000")}, {q("0.00")}});
    }
    report::Report r = ReportProrrateo(d, o, pagina);
    return Paginar(r, dm, o, TextoLegal,
                   {{q("0.00"), q("$ 0.00"), q("0.0000"), q("0.000")}, {q("0.00"), q("0.0000"), q("$ 0.00")}});
}

std::vector<report::Page> PaginasDeControlDePagos(TDM1 &dm)
{
    report::Report r = ReportControlPagos(LeerDatosDeProrrateo(dm), PaginaDeProrrateo{});
    // Shading has to be switched off by hand here, as it is on by default. There is no row
    // handler, and the empty second list lets the totals keep their zeros.
    return Paginar(r, dm, {false, false, false, false, false}, {}, {{q("0.00"), q("$ 0.00")}, {}});
}

QVariant PeriodoDeLaHoja(TDM1 &dm)
{
    db::Table &periodos = *dm.Periodos;
    const QVariant edificio = dm.Edificios->fieldByName(q("COD"))->value();
    const QString descripcion = dm.CtaEdificio->fieldByName(q("DESCRIPCIO"))->asString();
    QVariant periodo;
    // The key is building and description, so the index must be chosen before the search. If it
    // cannot be set, nothing is searched and the result stays null.
    if (periodos.setIndexName(q("byDesc")) && periodos.findKey({edificio, descripcion}))
        periodo = periodos.fieldByName(q("Periodo"))->value();
    // Put back whether or not a period was found, so that later searches in `Periodos` do not run
    // on the description index.
    periodos.setIndexName(QString());
    return periodo;
}

void PosicionarCajaDelPeriodo(TDM1 &dm)
{
    const QVariant edificio = dm.Edificios->fieldByName(q("COD"))->value();
    const QVariant periodo = PeriodoDeLaHoja(dm);
    db::Table &caja = *dm.Caja_Ed;
    if (!periodo.isNull())
        caja.findKey({edificio, periodo});
    else {
        // With no period to look for, the filter narrows the table to this building first; only
        // then does `last` mean its last statement and not that of another one.
        caja.setFilter(q("Edificio = ") + NumeroDeFiltro(edificio.toDouble()));
        caja.setFiltered(true);
        caja.last();
    }
}

void ImprimirProrrateo(TDM1 &dm, const OpcionesDeProrrateo &o, QWidget *padre)
{
    // Done before the choice of sheet, so that a building's template also finds `Caja_Ed` in
    // place.
    PosicionarCajaDelPeriodo(dm);
    const QString plantilla = PlantillaDelEdificio(dm, "PLANILLA_P");
    if (!plantilla.isEmpty()) {
        ImprimirPlantillaDeProrrateo(dm, plantilla, o, padre);
        return;
    }
    // The pages are made inside the operation, not before it, so that a `FallaDePlanilla` from the
    // pagination is raised where it can be told to the user.
    EjecutarOperacion([&] { VistaPreviaModal(PaginasDeProrrateo(dm, o), q("Planilla de prorrateo"), padre); });
}

// Unlike the proration sheet, this one leaves `Caja_Ed` where it is and looks for no template.
void ImprimirControlDePagos(TDM1 &dm, QWidget *padre)
{
    EjecutarOperacion([&] { VistaPreviaModal(PaginasDeControlDePagos(dm), q("Planilla de control de gastos"), padre); });
}
