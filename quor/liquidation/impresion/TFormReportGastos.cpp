/*
 * Builds the built-in expense sheet as a report model and runs it into pages. Reporte turns the
 * members that the caller has set (page, column places, widths, footer height) into bands; it
 * creates ten amount columns every time and hides those placed off the band. Paginas then connects
 * the tables, and the runner calls FormatoDeLinea for each detail band to style it after its line.
 * Finished pages pass through Separadores, which fits texts and lengthens the vertical lines once
 * the real band heights are known. Page and column places must be set before either method is
 * called.
 */
#include "quor/liquidation/impresion/TFormReportGastos.h"

#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/impresion/ElementosDeGastos.h"
#include "quor/liquidation/reportes/ArreglosDePagina.h"
#include "quor/liquidation/reportes/ElementosDeReporte.h"
#include "quor/registers/InformeIncompleto.h"

#include "platform/report/render/PageCollector.h"
#include "platform/report/render/ReportRunner.h"
#include "platform/report/data/TableSource.h"
#include "platform/report/data/ValueFormat.h"

namespace {

using report::Band;
using report::BandKind;
using report::Element;
using report::ElementKind;
using gastos::Campo;
using gastos::Linea;
using gastos::Texto;

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
const QString Importe = QStringLiteral("#,##0.00");
constexpr int AnchoColumna = 73;

QString Valor(const db::Table &t, const char *campo)
{
    return t.fieldByName(q(campo))->asString();
}

Band Banda(BandKind tipo, const QString &nombre, double alto)
{
    Band b;
    b.kind = tipo;
    b.name = nombre;
    b.height = alto;
    return b;
}

// Left and right frame lines of a band, drawn with the option "vertical lines".
void Lados(Band &banda)
{
    banda.frame.left = banda.frame.right = PlanillaVerticalLines;
}

} // namespace

// Converts horizontal screen units to the report's millimetres; the element builders in `gastos`
// use it for each left and width.
double Mm(double unidades)
{
    return unidades * Px;
}

int TFormReportGastos::AnchoDeBanda() const
{
    const double ancho = Pagina.pageSize().width() - Pagina.marginLeft - Pagina.marginRight;
    // Gives the printable width in units at 96 per inch, with the fraction cut off: 210 mm of
    // paper with margins of 10 leaves 190 mm, or 718 units.
    return int(ancho * 96 / 25.4);
}

// Names, addresses and column titles are copied into the report as text here, so building and
// sheet must already be current. Amounts are left as fields for the run.
report::Report TFormReportGastos::Reporte(TDM1 &dm) const
{
    const db::Table &edificio = *dm.Edificios;
    const db::Table &hoja = *dm.CtaEdificio;
    report::Report r;
    r.name = q("TFormReportGastos");
    r.title = q("Planilla de gastos");
    r.page = Pagina;

    Band encabezado = Banda(BandKind::PageHeader, q("PageHeaderBand1"), 40);
    encabezado.elements = gastos::Membrete(dm);
    // Where the right-hand block starts. The lines on the left are 10 units narrower than this, so
    // the two blocks do not touch.
    const double derecha = Pagina.orientation == report::Orientation::Landscape ? 758 : 454;
    const QString lineas[] = {q("Consorcio: ") + Valor(edificio, "NOMBRE"),
                              Valor(edificio, "DIRECCION") + q(" - CUIT: ") + Valor(edificio, "CUIT"),
                              q("Liquidación de ") + Valor(hoja, "NOMBRE")};
    // The tops are 24, 29 and 34; a 9 point line is about 4 mm high, so the last one ends at 38,
    // inside the 40 mm header. The address line, i = 1, is the one not in bold.
    for (int i = 0; i < 3; ++i)
        encabezado.elements.push_back(Texto(q("QRLabelEdificio%1").arg(i + 1), lineas[i], 0, 24 + i * 5, derecha - 10, 9, i != 1));
    const QString datos[] = {q("Período: ") + Valor(hoja, "PERIODO"), q("Liquidación: ") + Valor(hoja, "DESCRIPCIO"),
                             q("Nº: ") + Valor(hoja, "PLANILLA")};
    const char *nombres[] = {"QRLabelPeriodo", "QRLabelLiquidacion", "QRLabelNumero"};
    for (int i = 0; i < 3; ++i)
        encabezado.elements.push_back(Texto(q(nombres[i]), datos[i], derecha, 24 + i * 5, 260, 9, true));
    encabezado.elements.push_back(Texto(q("QRLabelFecha"), q("Fecha: "), derecha, 4, 40, 9));
    Element fecha = Texto(q("QRSysDataFecha"), QString(), derecha + 40, 4, 120, 9);
    // Starts as a label for its place and font, then becomes system data, so the date is filled in
    // by the report and not here.
    fecha.kind = ElementKind::SystemData;
    fecha.systemData = report::SystemDataKind::Date;
    encabezado.elements.push_back(fecha);
    r.bands.push_back(encabezado);

    const Element incidencia = [this] {
        Element e = Texto(q("QRLabelIncidencia"), q("Incidencia"), PosPorcentaje, 1, 60, 8, true);
        // Without percentages the caption turns white; DisponerColumnas has then also put it just
        // past the right edge of the band.
        e.font.color = ImprimirPorcentajes ? QColor(Qt::black) : QColor(Qt::white);
        return e;
    }();
    Band columnas = Banda(BandKind::ColumnHeader, q("ColumnHeaderBand1"), 6);
    Lados(columnas);
    columnas.frame.top = columnas.frame.bottom = true;
    columnas.elements.push_back(Texto(q("QRLabelNum"), q("Num"), 2, 1, 30, 8, true));
    columnas.elements.push_back(Texto(q("QRLabelDetalle"), q("Detalle de gastos"), 34, 1, 200, 8, true));
    for (int n = 1; n <= 10; ++n) {
        // A column is 73 units apart from the next but 69 wide, which leaves 4 units between
        // amounts. The text from `qPrintable` lives until the end of this statement, so it must
        // not be stored for later use.
        Element titulo = Texto(q("QRLabelCol%1").arg(n), Valor(edificio, qPrintable(q("COL%1").arg(n))), PosColumna[n - 1], 1,
                               AnchoColumna - 4, 8, true);
        titulo.alignment = report::Alignment::Right;
        titulo.wordWrap = true;
        columnas.elements.push_back(titulo);
    }
    columnas.elements.push_back(incidencia);
    r.bands.push_back(columnas);

    Band detalle = Banda(BandKind::Detail, q("DetailBand1"), 5);
    // Makes the band repeat for each row of "Planillas"; the fields below with an empty table name
    // read from that same row.
    detalle.dataSet = q("Planillas");
    Lados(detalle);
    detalle.elements.push_back(Campo(q("QRDBTextCONTROL"), QString(), q("CONTROL"), 2, 0.5, 30));
    Element texto = Campo(q("QRDBTextDETALLE"), QString(), q("DETALLE"), 34, 0.5, AnchoDetalle);
    texto.wordWrap = texto.autoStretch = true;
    detalle.elements.push_back(texto);
    for (int n = 1; n <= 10; ++n)
        detalle.elements.push_back(Campo(q("QRDBTextCOL%1").arg(n), QString(), q("COL%1").arg(n), PosColumna[n - 1], 0.5,
                                         AnchoColumna - 4, Importe));
    // Starts 8 units into the percentage column and is 52 wide, so it ends 60 units after
    // `PosPorcentaje`, which is the right edge of the band when percentages print.
    Element porcentual = Campo(q("QRDBTextPorcentual"), QString(), q("Porcentual"), PosPorcentaje + 8, 0.5, 52, q("#0.00 %"));
    porcentual.font.color = ImprimirPorcentajes ? QColor(Qt::black) : QColor(Qt::white);
    detalle.elements.push_back(porcentual);
    detalle.elements.push_back(Linea(q("QRLine1"), report::ShapeKind::HorizontalLine, 0, 4.6, AnchoLinea, 0.4));
    // The separators before the amounts and before the percentages.
    detalle.elements.push_back(Linea(q("QRShape1"), report::ShapeKind::VerticalLine, PosColumna[0] - 4, 0, 1, 5));
    detalle.elements.push_back(Linea(q("QRShape2"), report::ShapeKind::VerticalLine, PosPorcentaje - 4, 0, 1, 5));
    // Both lines go by position: the last element but one is QRShape1 and the last is QRShape2. An
    // element added between the pushes and these lines would receive the setting instead.
    detalle.elements[detalle.elements.size() - 2].visible = PlanillaVerticalLines;
    detalle.elements.back().visible = PlanillaVerticalLines && ImprimirPorcentajes;
    r.bands.push_back(detalle);

    Band resumen = Banda(BandKind::Summary, q("SummaryBand1"), 17);
    Lados(resumen);
    resumen.frame.top = true;
    int usadas = 0;
    // Counts the columns in use by their place, relying on DisponerColumnas having put the unused
    // ones at a negative position after those in use.
    while (usadas < 10 && PosColumna[usadas] >= 0)
        ++usadas;
    // With the first column at 439 the captions start at 289 and are 142 wide, ending 8 units
    // before the amounts. The lower limit of 34 keeps them on the band when many columns push the
    // first one to the left.
    const double rotulo = qMax(34, PosColumna[0] - 150);
    const char *rotulos[] = {"SUBTOTALES DE GASTOS:", "TOTAL GASTOS DE CAJA:", "TOTAL A PRORRATEAR:"};
    for (int i = 0; i < 3; ++i) {
        // The three captions stand at 1, 6 and 11 mm, the same tops as the column totals, the
        // overall total and the prorated amounts below. A change to one has to be made to the
        // other.
        Element e = Texto(QString(), q(rotulos[i]), rotulo, 1 + i * 5, PosColumna[0] - 8 - rotulo, 8, true);
        e.alignment = report::Alignment::Right;
        resumen.elements.push_back(e);
    }
    for (int n = 1; n <= 10; ++n) {
        resumen.elements.push_back(Campo(q("QRDBTextTotal%1").arg(n), q("CtaEdificio"), q("TOTAL_COL%1").arg(n),
                                         PosColumna[n - 1], 1, AnchoColumna - 4, Importe));
        resumen.elements.push_back(Campo(q("QRDBTextProrratear%1").arg(n), q("CtaEdificio"), q("PRORRATEAR%1").arg(n),
                                         PosColumna[n - 1], 11, AnchoColumna - 4, Importe));
    }
    // The overall total goes under the last column in use; `qMax` keeps the index at 0 when no
    // column is.
    resumen.elements.push_back(Campo(q("QRDBTextTotal"), q("CtaEdificio"), q("TOTAL"), PosColumna[qMax(0, usadas - 1)], 6,
                                     AnchoColumna - 4, Importe));
    resumen.elements.push_back(Linea(q("QRShape3"), report::ShapeKind::VerticalLine, PosColumna[0] - 4, 0, 1, 17));
    resumen.elements.back().visible = PlanillaVerticalLines;
    r.bands.push_back(resumen);
    // The closing bands hang from the summary by its name, so they follow the totals in the order
    // in which they are returned.
    for (Band &b : gastos::BandasFinales(dm, resumen.name, AnchoNotas))
        r.bands.push_back(b);

    Band pie = Banda(BandKind::PageFooter, q("PageFooterBand1"), AltoPie);
    Element pagina = Texto(q("QRSysDataPagina"), QString(), 0, 1, 80, 7);
    pagina.kind = ElementKind::Expression;
    // An expression for the report to evaluate, since the page number is not known while the band
    // is built.
    pagina.text = q("'Pág. ' + PageNumber");
    pie.elements.push_back(pagina);
    Element momento = Texto(q("QRSysDataMomento"), QString(), 100, 1, 200, 7);
    momento.kind = ElementKind::SystemData;
    momento.systemData = report::SystemDataKind::DateTime;
    pie.elements.push_back(momento);
    Element administrador = Texto(q("QRLabelAdministrador"), Valor(*dm.Admin, "NOMBRE").toUpper(), 300, 1,
                                  AnchoDeBanda() - 300, 7);
    administrador.alignment = report::Alignment::Right;
    pie.elements.push_back(administrador);
    r.bands.push_back(pie);

    // What lies off the band (columns not in use, a separator not drawn) does not print.
    for (Band &b : r.bands)
        for (Element &e : b.elements)
            if (e.left < 0)
                e.visible = false;
    return r;
}

namespace {

// Each line as its kind prints: a subtotal bold and to the right, with a line above its amounts
// and the band's line under it; a title bold on its own background; zero amounts blank.
void FormatoDeLinea(Band &banda, const db::Table &linea, const QColor &fondoTitulo)
{
    const bool subtotal = linea.fieldByName(q("SUBTOTAL"))->asBoolean();
    const bool titulo = linea.fieldByName(q("TITULO"))->asBoolean();
    // Set on each call because the band is reused; a plain line after a title has to become white
    // again.
    banda.color = titulo ? fondoTitulo : QColor(Qt::white);
    for (Element &e : banda.elements) {
        if (e.name == QStringLiteral("QRDBTextDETALLE")) {
            e.font.bold = subtotal || titulo;
            e.alignment = subtotal ? report::Alignment::Right : report::Alignment::Left;
        } else if (e.name == QStringLiteral("QRLine1")) {
            e.visible = subtotal;
        } else if (e.name.startsWith(QStringLiteral("QRDBTextCOL")) && e.left >= 0) {
            // The `e.left >= 0` test above matters: Reporte has hidden the columns off the band,
            // and setting `visible` here would bring them back. Zero is judged on the formatted
            // text, so an amount such as 0.004, shown as 0.00, is left blank too.
            const QString texto = report::formatValue(linea.fieldByName(e.dataField)->value(), e.mask);
            const bool cero = texto.isEmpty() || texto == QStringLiteral("0.00");
            e.visible = !cero;
            e.font.bold = subtotal;
            // The line over a subtotal belongs to each amount, so a blank column does not get one.
            e.frame.top = subtotal && !cero;
        }
    }
}

// The separators reach down the band, which grows when its text wraps; a text wider than its
// place is narrowed so that no amount is cut off.
class Separadores : public report::PageConsumer
{
public:
    void addPage(const report::Page &pagina) override
    {
        // Pages arrive as constant references, so the changes are made on a copy, which is then
        // kept.
        report::Page p = pagina;
        AjustarAlAncho(p);
        for (report::PlacedBand &banda : p.bands)
            for (report::PlacedItem &item : banda.items)
                if (item.element.shape == report::ShapeKind::VerticalLine && item.element.kind == ElementKind::Shape)
                    item.element.height = banda.rect.bottom() - item.element.top;
        paginas.push_back(std::move(p));
    }
    std::vector<report::Page> paginas;
};

} // namespace

std::vector<report::Page> TFormReportGastos::Paginas(TDM1 &dm) const
{
    report::Report reporte = Reporte(dm);
    // The sources are handed over by address and must outlive the runner, so they are declared
    // ahead of it. "Admin" is not among them because Reporte has already copied its values as
    // text.
    report::TableSource lineas(dm.Planillas), hoja(dm.CtaEdificio), edificio(dm.Edificios), caja(dm.Caja_Ed);
    report::ReportData datos;
    datos.add(q("Planillas"), &lineas);
    datos.add(q("CtaEdificio"), &hoja);
    datos.add(q("Edificios"), &edificio);
    datos.add(q("Caja_Ed"), &caja);
    report::ReportRunner corrida(reporte, datos);
    // Just detail bands are restyled. The handler reads `dm.Planillas` directly, the same table
    // that feeds the band, so its current row is the line about to print.
    corrida.setBandHandler([&](Band &banda, bool &) {
        if (banda.kind == BandKind::Detail)
            FormatoDeLinea(banda, *dm.Planillas, ColorFilaTitulo);
    });
    Separadores paginas;
    // A negative result raises an exception that carries the reason, so a caller does not receive
    // a partly printed sheet.
    if (corrida.run(paginas) < 0)
        throw FallaDePlanilla{InformeIncompleto(corrida.stopReason())};
    // The explicit move is needed because a member of a local object is not moved by itself on
    // return; without it the pages would be copied.
    return std::move(paginas.paginas);
}
