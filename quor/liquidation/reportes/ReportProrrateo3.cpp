/*
 * Builds the wide proration sheet and lays out its detail band for one owner. The builder creates
 * the elements for all ten columns on the same line, and DisponerFilaAncha then shows, hides and
 * stacks them according to the amounts it is given. The two are tied by element names only, so
 * renaming an element in one without the other leaves it unplaced. The layout can be applied again
 * to the same band, because it sets visibility, the tops of what it shows and the band height
 * anew.
 */
#include "quor/liquidation/reportes/ReportProrrateo3.h"

#include "quor/liquidation/reportes/CabeceraDeProrrateo.h"
#include "quor/liquidation/reportes/ElementosDeReporte.h"
#include "quor/liquidation/reportes/EsqueletoDeReporte.h"

#include <algorithm>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
const QString Importe = q("#0.00");

// The owner's totals, printed on the last line of his band.
const char *const Totales[] = {"TOTAL_EXPE", "SALDO_ANTE", "QRDBTextIntereses", "GASTOS_EXT", "SUBTOTAL", "REDONDEO"};

struct Columna {
    const char *titulo;
    const char *campo;
    double x;
    double ancho;
};

// `mascara` formats the total only; the detail field uses `Importe`.
void Agregar(report::Band &titulos, report::Band &detalle, report::Band &resumen, const Columna &c, const QString &mascara)
{
    const QString campo = q(c.campo);
    // This name is also the one listed in `Totales`; if they differed, the interest would stay on
    // the first line while the other totals moved down.
    const QString nombre = campo == q("INTERESES") ? q("QRDBTextIntereses") : campo;
    titulos.elements.push_back(RotuloPx(q("QRLabel") + nombre, q(c.titulo), c.x, 2, c.ancho, 7, true, report::Alignment::Right));
    detalle.elements.push_back(CampoPx(nombre, campo, c.x, 3, c.ancho, Importe));
    report::Element suma = ExpresionPx(q("QRExpr") + nombre, q("SUM(%1)").arg(campo), c.x, 3, c.ancho, mascara, 7, true);
    suma.frame.top = true;
    resumen.elements.push_back(suma);
}

} // namespace

int DisponerFilaAncha(report::Band &detalle, const std::array<double, 10> &importes, bool coeficientes)
{
    int lineas = 0;
    for (int n = 1; n <= 10; ++n) {
        // Only an amount of exactly zero is skipped; a negative one gets its line.
        const bool imprime = coeficientes && importes[n - 1] != 0;
        if (imprime)
            ++lineas;
        for (const char *prefijo : {"QRLabelCol%1", "QRExprCoef%1", "QRDBTextCol%1"}) {
            report::Element *e = nullptr;
            for (report::Element &candidato : detalle.elements)
                if (candidato.name == q(prefijo).arg(n))
                    e = &candidato;
            // A sheet built without coefficients has none of these elements.
            if (!e)
                continue;
            // Zero width marks the coefficient of a fixed column: it stays hidden while the
            // column's name and amount print.
            e->visible = imprime && e->width > 0;
            // A hidden element keeps its old top, which is set again when a later owner shows it.
            if (imprime)
                e->top = (3 + 16 * (lineas - 1)) * Px;
        }
    }
    // An owner with no lines still needs one for his totals; without this minimum they would be
    // placed above the band.
    const int ultima = std::max(lineas, 1);
    for (report::Element &e : detalle.elements)
        for (const char *total : Totales)
            if (e.name == q(total))
                e.top = (3 + 16 * (ultima - 1)) * Px;
    detalle.height = (20 + 16 * (ultima - 1)) * Px;
    return lineas;
}

report::Report ReportProrrateo3(const DatosDeProrrateo &d, const OpcionesDeProrrateo &o, const PaginaDeProrrateo &pagina)
{
    EsqueletoDeReporte e = Esqueleto(q("TFormReportProrrateo3"), q("Planilla de prorrateo"), pagina, 20);
    report::Band &titulos = e.titulos, &detalle = e.detalle, &resumen = e.resumen;
    resumen.elements.push_back(RotuloPx(q("QRLabelTotales"), q("TOTALES:"), 0, 3, 100, 7, true));

    // With payments the name ends at 137, just before "Pagos" at 139; without them it may reach
    // 177, short of "Unidad" at 181.
    const double nombre = o.pagos ? 105 : 145;
    titulos.elements.push_back(RotuloPx(q("QRLabelPROPIETARI"), q("#"), 0, 2, 30, 7, true));
    titulos.elements.push_back(RotuloPx(q("QRLabelNOMBREPRO"), q("Propietario"), 32, 2, nombre, 7, true));
    titulos.elements.push_back(RotuloPx(q("QRLabelUNIDAD"), q("Unidad"), 181, 2, 38, 7, true));
    detalle.elements.push_back(CampoPx(q("PROPIETARI"), q("PROPIETARI"), 0, 3, 30));
    detalle.elements.push_back(CampoPx(q("NOMBREPRO"), q("NOMBREPRO"), 32, 3, nombre));
    detalle.elements.push_back(CampoPx(q("UNIDAD"), q("UNIDAD"), 181, 3, 38));
    if (o.pagos) {
        titulos.elements.push_back(RotuloPx(q("QRLabelPAGOS"), q("Pagos"), 139, 2, 38, 7, true, report::Alignment::Right));
        detalle.elements.push_back(CampoPx(q("PAGOS"), q("PAGOS"), 139, 3, 38, Importe));
        // Wider than its column to fit a larger sum, it starts further left so that both end at
        // 177.
        report::Element suma = ExpresionPx(q("QRExprPAGOS"), q("SUM(PAGOS)"), 125, 3, 52, q("#,##0.00"), 7, true);
        suma.frame.top = true;
        resumen.elements.push_back(suma);
    }

    const bool coef = o.coeficientes;
    if (coef) {
        titulos.elements.push_back(RotuloPx(q("QRLabelCoeficientes"), q("Coeficientes [%]"), 235, 2, 85, 7, true,
                                            report::Alignment::Right));
        // All ten triples start at top 3, one over another; the call to DisponerFilaAncha at the
        // end sorts this out.
        for (int n = 1; n <= 10; ++n) {
            detalle.elements.push_back(RotuloPx(q("QRLabelCol%1").arg(n), d.columnas[n - 1], 221, 3, 48));
            report::Element coeficiente = ExpresionPx(q("QRExprCoef%1").arg(n), q("COEF%1 * 100").arg(n), 270, 3,
                                                      d.fijas[n - 1] ? 0 : 50, q("#0.000"));
            detalle.elements.push_back(coeficiente);
            detalle.elements.push_back(CampoPx(q("QRDBTextCol%1").arg(n), q("TOTAL_COL%1").arg(n), 320, 3, 50, Importe));
        }
    }
    // With coefficients, "Expensa" stands over the column amounts at 320 and TOTAL_EXPE is titled
    // "Subtotal". Without them it stands over TOTAL_EXPE itself at 280, whose own title is left
    // empty below.
    titulos.elements.push_back(RotuloPx(q("QRLabelExpensa"), q("Expensa"), coef ? 320 : 280, 2, coef ? 50 : 56, 7, true,
                                        report::Alignment::Right));
    const Columna columnas[] = {{coef ? "Subtotal" : "", "TOTAL_EXPE", coef ? 375.0 : 280.0, 56},
                                {"Saldo Ant.", "SALDO_ANTE", coef ? 441.0 : 360.0, 50},
                                {"Intereses", "INTERESES", coef ? 496.0 : 435.0, 50},
                                {"Gastos Part.", "GASTOS_EXT", coef ? 551.0 : 511.0, 50},
                                {"Total", "SUBTOTAL", 607, 50}};
    for (const Columna &c : columnas)
        Agregar(titulos, detalle, resumen, c, Importe);
    if (d.conUltimaColumna()) {
        const QString titulo = TituloDeUltimaColumna(d);
        Agregar(titulos, detalle, resumen, {"", "REDONDEO", 662, 56}, Importe);
        // The title is a QString and `Columna` holds plain C strings, so it is set afterwards.
        // back() is the label Agregar has just added; nothing may be added to `titulos` in
        // between.
        titulos.elements.back().text = titulo;
    }
    // The empty braces give ten zero amounts, so the band starts with its column lines hidden and
    // one line high.
    DisponerFilaAncha(detalle, {}, coef);

    return e.armar(CabeceraDeProrrateo(d, o, e.ancho), d.admin.nombre, pagina.pie);
}
