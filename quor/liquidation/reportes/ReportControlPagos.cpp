/*
 * Builds the collection sheet as a report definition: it holds field names and a SUM expression,
 * while only the header carries texts taken from `d`. The skeleton supplies the title, detail and
 * summary bands, which are filled here and then assembled with the page header. One column table
 * drives both the titles and the empty boxes, so these stay aligned.
 */
#include "quor/liquidation/reportes/ReportControlPagos.h"

#include "quor/liquidation/reportes/ElementosDeReporte.h"
#include "quor/liquidation/reportes/MembreteDeReporte.h"
#include "quor/liquidation/reportes/EsqueletoDeReporte.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
const QColor GrisTitulos(0xEF, 0xEF, 0xEF);
const double AltoFila = 24; // room to write by hand

struct Columna {
    const char *titulo;
    double x;
    double ancho;
};
// In pixels. The positions also decide the treatment: titles from 256 on are centred and columns
// from 326 on get a box, so moving a column means checking both limits.
const Columna Columnas[] = {{"Código", 0, 40},           {"Propietario", 42, 170},    {"Unidad", 214, 40},
                            {"Total a pagar", 256, 66},  {"Pagado a cuenta", 326, 96}, {"Total abonado", 424, 96},
                            {"Fecha de pago", 522, 96},  {"Deuda", 620, 96}};

report::Band Cabecera(const DatosDeProrrateo &d, double ancho)
{
    report::Band b = BandaPx(report::BandKind::PageHeader, q("PageHeaderBand1"), 0);
    double y = 0;
    b.elements = Membrete(d.admin, 8, 8, false, y);
    for (const report::Element &e : FechaDeImpresion(ancho, 0))
        b.elements.push_back(e);
    y += 6;
    b.elements.push_back(RotuloPx(q("QRLabelEdificio"), q("Consorcio Edificio: ") + d.edificio, 0, y, ancho, 10, true));
    y += 18;
    b.elements.push_back(RotuloPx(q("QRLabelLiquidacion"), q("Liquidación de ") + d.hoja, 0, y, ancho, 9));
    y += 15;
    b.elements.push_back(RotuloPx(q("QRLabelPeriodo"), q("Período: ") + d.periodo + q(" - ") + d.descripcion, 0, y, ancho, 9));
    y += 18;
    b.elements.push_back(RotuloPx(q("QRLabelTitulo"), q("Planilla de Cobranzas"), 0, y, ancho, 12, true, report::Alignment::Center));
    // The last title's top plus 24 pixels; a line added above that advances `y` makes the band
    // grow with it.
    b.height = (y + 24) * Px;
    return b;
}

} // namespace

report::Report ReportControlPagos(const DatosDeProrrateo &d, const PaginaDeProrrateo &pagina)
{
    EsqueletoDeReporte e = Esqueleto(q("TFormReportControlPagos"), q("Planilla de control de gastos"), pagina, AltoFila);
    // References, not copies: the elements added below must land in `e`, on which armar() is
    // called at the end.
    report::Band &titulos = e.titulos, &detalle = e.detalle, &resumen = e.resumen;
    // Used for both the detail field and its SUM, so the total always adds up the column printed.
    const QString aPagar = d.redondeo ? q("REDONDEO") : q("SUBTOTAL");
    titulos.color = GrisTitulos;
    titulos.frame = {true, true, true, true};
    // Titles are inset 2 pixels on each side: "Total a pagar" (256, 66 wide) is set at 258 with
    // width 62, exactly over its amount. Spaces are dropped from the element's name.
    for (const Columna &c : Columnas)
        titulos.elements.push_back(RotuloPx(q("QRLabel") + q(c.titulo).remove(QLatin1Char(' ')), q(c.titulo), c.x + 2, 3,
                                            c.ancho - 4, 7, true, c.x >= 256 ? report::Alignment::Center : report::Alignment::Left));
    detalle.elements = {CampoPx(q("PROPIETARI"), q("PROPIETARI"), 2, 6, 38), CampoPx(q("NOMBREPRO"), q("NOMBREPRO"), 44, 6, 166),
                        CampoPx(q("UNIDAD"), q("UNIDAD"), 216, 6, 36), CampoPx(q("QRDBTextAPagar"), aPagar, 258, 6, 62, q("#0.00"))};
    for (const Columna &c : Columnas) {
        if (c.x < 326)
            continue;
        // The empty label serves for its name and place and is then turned into a rectangle. It is
        // 20 pixels high from top 2, which leaves 2 free at the bottom of a 24-pixel row.
        report::Element casilla = RotuloPx(q("QRShape") + q(c.titulo).remove(QLatin1Char(' ')), QString(), c.x, 2, c.ancho, 7);
        casilla.kind = report::ElementKind::Shape;
        casilla.shape = report::ShapeKind::Rectangle;
        casilla.height = (AltoFila - 4) * Px;
        detalle.elements.push_back(casilla);
    }
    resumen.elements = {RotuloPx(q("QRLabelTotal"), q("TOTAL:"), 200, 4, 50, 8, true, report::Alignment::Right),
                        ExpresionPx(q("QRExprTotal"), q("SUM(%1)").arg(aPagar), 258, 4, 62, q("#0.00"), 8, true)};
    // back() is the total, so the expression has to stay last in the list above.
    resumen.elements.back().frame.top = true;

    return e.armar(Cabecera(d, e.ancho), d.admin.nombre, pagina.pie);
}
