/*
 * Builds the narrow proration sheet as a report definition, made of field names and SUM
 * expressions, not of the owners' amounts. The horizontal positions are worked out first, from the
 * page width and the options, and a negative position means that the column is left out. Each
 * amount column then adds its title, field and total to three bands together, so the three share
 * one right edge. The bands are finally assembled with the common header.
 */
#include "quor/liquidation/reportes/ReportProrrateo.h"

#include "quor/liquidation/reportes/CabeceraDeProrrateo.h"
#include "quor/liquidation/reportes/DisposicionAngosta.h"
#include "quor/liquidation/reportes/ElementosDeReporte.h"
#include "quor/liquidation/reportes/EsqueletoDeReporte.h"

#include <tuple>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
const QString Importe = q("#0.00");
const QString Coeficiente = q("#0.0000");
const double Ancho = 50; // of every amount and its total

// A titled amount column: its title over it (right edges together), its field and its total.
void Columna(report::Band &titulos, report::Band &detalle, report::Band &resumen, const QString &titulo,
             double anchoTitulo, report::Element campo, const QString &suma, const QString &mascara, double x)
{
    // The title keeps the column's right edge and takes its own width leftwards: at x = 100, a
    // title 38 wide starts at 112 and ends at 150, as the amount does.
    titulos.elements.push_back(RotuloPx(q("QRLabel") + campo.name, titulo, x + Ancho - anchoTitulo, 2, anchoTitulo, 7, true,
                                        report::Alignment::Right));
    // Replaces the zero position and width that callers pass in `campo`; it is a copy, so theirs
    // is not changed.
    Colocar(campo, x, Ancho);
    detalle.elements.push_back(campo);
    report::Element total = ExpresionPx(q("QRExpr") + campo.name, suma, x, 3, Ancho, mascara, 7, true);
    total.frame.top = true;
    resumen.elements.push_back(total);
}

} // namespace

report::Report ReportProrrateo(const DatosDeProrrateo &d, const OpcionesDeProrrateo &o, const PaginaDeProrrateo &pagina)
{
    EsqueletoDeReporte e = Esqueleto(q("TFormReportProrrateo"), q("Planilla de prorrateo"), pagina, 16);
    report::Band &titulos = e.titulos, &detalle = e.detalle, &resumen = e.resumen;
    const DisposicionAngosta c = DisponerAngosta(e.ancho, o.pagos, o.coeficientes, d.conUltimaColumna());
    resumen.elements.push_back(RotuloPx(q("QRLabelTotales"), q("TOTALES:"), 0, 4, 120, 7, true));

    const std::tuple<const char *, const char *, double> dueno[] = {
        {"#", "PROPIETARI", 0}, {"Propietario", "NOMBREPRO", 30}, {"Unidad", "UNIDAD", 132}};
    // Runs parallel to `dueno`. Each width leaves 2 pixels before the next column: 0 + 28 is
    // followed by 30, and 30 + 100 by 132.
    const double anchos[] = {28, 100, 36};
    for (int i = 0; i < 3; ++i) {
        const auto &[titulo, campo, x] = dueno[i];
        titulos.elements.push_back(RotuloPx(q("QRLabel") + q(campo), q(titulo), x, 2, anchos[i], 7, true));
        detalle.elements.push_back(CampoPx(q(campo), q(campo), x, 1, anchos[i]));
    }
    if (c.pagos >= 0)
        Columna(titulos, detalle, resumen, q("Pagos"), 38, CampoPx(q("PAGOS"), q("PAGOS"), 0, 1, 0, Importe), q("SUM(PAGOS)"),
                Importe, c.pagos);
    // Only the first position is tested; the second is taken to be present with it.
    if (c.coeficientes[0] >= 0) {
        titulos.elements.push_back(RotuloPx(q("QRLabelCoeficientes"), q("Coeficientes [%]"), c.coeficientes[0], 2, 100, 7, true,
                                            report::Alignment::Center));
        for (int n = 0; n < 2; ++n) {
            const QString nombre = q("COEF%1").arg(n + 1);
            // Coefficients are multiplied by 100 to match the "[%]" title: 0.0525 prints as
            // 5.2500. The total below scales each row the same way.
            report::Element coef = ExpresionPx(nombre, nombre + q(" * 100"), c.coeficientes[n], 1, Ancho, Coeficiente);
            Colocar(coef, c.coeficientes[n], Ancho);
            // For a fixed column the element stays in the band and is only hidden.
            coef.visible = !d.fijas[n];
            detalle.elements.push_back(coef);
            report::Element total = ExpresionPx(q("QRExpr") + nombre, q("SUM(%1 * 100)").arg(nombre), c.coeficientes[n], 3,
                                                Ancho, Coeficiente, 7, true);
            total.frame.top = true;
            resumen.elements.push_back(total);
        }
    }
    // The order must match that of `c.importes`, since entry i is placed at position i.
    const std::pair<QString, const char *> importes[] = {{d.columnas[0], "TOTAL_COL1"}, {d.columnas[1], "TOTAL_COL2"},
                                                         {q("Expensa"), "TOTAL_EXPE"},   {q("Saldo Ant."), "SALDO_ANTE"},
                                                         {q("Intereses"), "INTERESES"},  {q("G.Part."), "GASTOS_EXT"},
                                                         {q("Subtotal"), "SUBTOTAL"}};
    for (int i = 0; i < 7; ++i) {
        const QString campo = q(importes[i].second);
        // Only the element's name differs for the interest; the field read and summed is still
        // INTERESES.
        const QString nombre = campo == q("INTERESES") ? q("QRDBTextIntereses") : campo;
        Columna(titulos, detalle, resumen, importes[i].first, Ancho, CampoPx(nombre, campo, 0, 1, 0, Importe),
                q("SUM(%1)").arg(campo), Importe, c.importes[i]);
    }
    // The narrower title width applies when `columnaDep` is set; the right edge is the same in
    // both cases.
    if (c.ultima >= 0)
        Columna(titulos, detalle, resumen, TituloDeUltimaColumna(d), d.columnaDep ? 39 : 47,
                CampoPx(q("REDONDEO"), q("REDONDEO"), 0, 1, 0, Importe), q("SUM(REDONDEO)"), Importe, c.ultima);

    return e.armar(CabeceraDeProrrateo(d, o, e.ancho), d.admin.nombre, pagina.pie);
}
