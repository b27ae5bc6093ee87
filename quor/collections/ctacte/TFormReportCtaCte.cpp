/*
 * Describes the account's printed report as bands and turns it into pages. `Reporte` builds the
 * layout alone, while `Paginas` binds it to the data module's tables by name and paginates it. The
 * bands find their data by those names, so a name used in the layout must also be registered in
 * `Paginas`. The movements come from `CtaCte2`; the owner, building, balances and administration
 * come from their tables' current rows, which must be set before. Positions and widths are in
 * millimetres.
 */
#include "quor/collections/ctacte/TFormReportCtaCte.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/registers/Impresion.h"

#include "platform/report/data/TableSource.h"
#include "platform/report/data/ValueFormat.h"

namespace {

using report::Alignment;
using report::BandKind;
using report::Element;

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Serves both to print the amounts and to decide which are blank, so the "0.00" compared in
// `Paginas` must be what this mask makes of zero.
const QString Mascara = q("#0.00");
const QColor Gris(0xE5, 0xE5, 0xE5);

// A column's heading, its field in `CtaCte2`, and its full width including the gap to the next
// column.
struct Columna {
    const char *titulo;
    const char *campo;
    double ancho;
};

// Across the 277 millimetres a landscape A4 leaves between its margins; the row number first.
const Columna Columnas[] = {{"FECHA", "FECHA", 18},          {"CONCEPTO", "CONCEPTO", 57},
                            {"DEBE", "EXPENSA_D", 18},        {"HABER", "EXPENSA_H", 18},
                            {"SALDO", "EXPENSA_S", 20},       {"INTERES ACUMULADO", "INTERES_AC", 20},
                            {"INTERES PAGADO", "INTERES_PA", 18}, {"GASTOS PARTICULARES", "GASTOS_DES", 44},
                            {"DEBE", "GASTOS_D", 18},         {"HABER", "GASTOS_H", 18},
                            {"SALDO", "GASTOS_S", 20}};
constexpr double AnchoNumero = 8;
// The columns that print nothing rather than "0.00".
const char *const EnBlanco[] = {"EXPENSA_D", "EXPENSA_H", "INTERES_PA", "GASTOS_D", "GASTOS_H"};

// Whatever is not listed here is an amount, with mask and right alignment, so a new text or date
// column has to be added. The `QByteArray` makes the comparison one of text and not of pointers.
bool EsImporte(const char *campo)
{
    return QByteArray(campo) != "FECHA" && QByteArray(campo) != "CONCEPTO" && QByteArray(campo) != "GASTOS_DES";
}

// For data outside the detail band, where each element has to say its table. The table also goes
// into the name, since NOMBRE is printed from three of them: "EdificiosNOMBRE",
// "PropietariosNOMBRE" and "AdminNOMBRE".
Element DatoDe(const char *tabla, const char *campo, double left, double top, double ancho, const QString &mascara = {},
               Alignment alineacion = Alignment::Left)
{
    Element e = Dato(q(campo), left, top, ancho, mascara, alineacion);
    e.dataSet = q(tabla);
    e.name = q(tabla) + q(campo);
    return e;
}

report::Band Titulo()
{
    report::Band titulo = Banda(BandKind::Title, q("TitleBand1"), 17);
    // The second value is the row's top; the data below repeat 0, 5.5 and 11 to stand beside their
    // labels, and start at 25, where the labels end.
    const std::pair<const char *, double> rotulos[] = {{"Edificio:", 0}, {"Propietario:", 5.5}, {"Unidad:", 11}};
    for (const auto &[rotulo, arriba] : rotulos)
        titulo.elements.push_back(Etiqueta(q(rotulo), q(rotulo), 0, arriba, 25, 9, true));
    titulo.elements.push_back(DatoDe("Edificios", "NOMBRE", 25, 0, 120));
    titulo.elements.push_back(DatoDe("Propietarios", "COD", 25, 5.5, 20));
    titulo.elements.push_back(DatoDe("Propietarios", "NOMBRE", 45, 5.5, 100));
    titulo.elements.push_back(DatoDe("Propietarios", "UNIDAD", 25, 11, 40));
    return titulo;
}

report::Band Encabezado(const QString &cuenta)
{
    report::Band encabezado = Banda(BandKind::PageHeader, q("PageHeaderBand1"), 14);
    encabezado.elements.push_back(Etiqueta(q("QRLabel1"), q("Cuenta Corriente de Expensas"), 0, 0, 150, 12, true));
    encabezado.elements.push_back(Etiqueta(q("QRLabelCuenta"), cuenta, 0, 7, 150, 9));
    // Made as an empty label and then turned into the system's date. Its right edge, 237 + 40, is
    // the 277 of the usable width.
    Element fecha = Etiqueta(q("QRSysData1"), QString(), 237, 0, 40, 9);
    fecha.kind = report::ElementKind::SystemData;
    fecha.systemData = report::SystemDataKind::Date;
    fecha.alignment = Alignment::Right;
    encabezado.elements.push_back(fecha);
    return encabezado;
}

// Headings and cells are built in one loop from the same position and width, so they cannot drift
// apart.
void ColumnasYFilas(report::Report &r)
{
    report::Band encabezado = Banda(BandKind::ColumnHeader, q("ColumnHeaderBand1"), 8);
    report::Band detalle = Banda(BandKind::Detail, q("DetailBand1"), 4.5);
    // The band repeats for each row of this table, and its cells need to name only their field.
    detalle.dataSet = q("CtaCte2");
    Element numero = Etiqueta(q("QRSysData2"), QString(), 0, 0, AnchoNumero, 8);
    numero.kind = report::ElementKind::SystemData;
    numero.systemData = report::SystemDataKind::DetailNumber;
    numero.alignment = Alignment::Right;
    detalle.elements.push_back(numero);
    // The columns start at 9 and their widths add up to 269; less the last gap of 1, the final
    // amount ends at 277. A column can only be widened by taking the space from another.
    double x = AnchoNumero + 1;
    for (const Columna &c : Columnas) {
        const bool importe = EsImporte(c.campo);
        // Texts keep clear of the amount to their left.
        const double izquierda = importe ? x : x + 2;
        // CONCEPTO, for example, has x = 27 and a width of 57: it starts at 29, measures 57 - 1 -
        // 2 = 54 and ends at 83, one millimetre before DEBE.
        const double ancho = c.ancho - 1 - (izquierda - x);
        Element titulo = Etiqueta(q(c.titulo), q(c.titulo), izquierda, 0, ancho, 7, true);
        // Long headings such as "INTERES ACUMULADO" wrap in their narrow column, so the element
        // takes the full 8 of the band.
        titulo.wordWrap = true;
        titulo.height = 8;
        titulo.alignment = importe ? Alignment::Right : Alignment::Left;
        encabezado.elements.push_back(titulo);
        Element celda = Dato(q(c.campo), izquierda, 0, ancho, importe ? Mascara : QString(),
                             importe ? Alignment::Right : Alignment::Left);
        celda.font.size = 8;
        detalle.elements.push_back(celda);
        x += c.ancho;
    }
    r.bands.push_back(encabezado);
    r.bands.push_back(detalle);
}

report::Band Resumen()
{
    report::Band resumen = Banda(BandKind::Summary, q("SummaryBand1"), 30);
    resumen.elements.push_back(Etiqueta(q("QRLabelSaldos"), q("Saldos:"), 0, 2, 30, 10, true));
    resumen.elements.push_back(Etiqueta(q("QRLabelResumen"), q("Resumen"), 150, 2, 60, 10, true));
    const std::pair<const char *, const char *> lineas[] = {{"Saldo por expensas:", "SALDO_E"},
                                                            {"Intereses acumulados:", "SALDO_I"},
                                                            {"Gastos particulares:", "SALDO_G"},
                                                            {"TOTAL:", "Total"}};
    double arriba = 8;
    for (const auto &[rotulo, campo] : lineas) {
        // The total is recognised by its field name, with this exact case, and gets label and
        // amount in bold.
        const bool total = QByteArray(campo) == "Total";
        resumen.elements.push_back(Etiqueta(q(rotulo), q(rotulo), 150, arriba, 50, 9, total));
        Element importe = DatoDe("Saldos", campo, 200, arriba, 40, q("$ #0.00"), Alignment::Right);
        importe.font.bold = total;
        resumen.elements.push_back(importe);
        arriba += 5;
    }
    return resumen;
}

report::Band Pie()
{
    report::Band pie = Banda(BandKind::PageFooter, q("PageFooterBand1"), 7);
    pie.elements.push_back(DatoDe("Admin", "NOMBRE", 0, 1, 150));
    Element pagina = Etiqueta(q("QRSysData3"), QString(), 237, 1, 40, 8);
    // The text of this element is a formula worked out for each page, not a literal.
    pagina.kind = report::ElementKind::Expression;
    pagina.text = q("'Página ' + PageNumber");
    pagina.alignment = Alignment::Right;
    pie.elements.push_back(pagina);
    return pie;
}

} // namespace

report::Report TFormReportCtaCte::Reporte() const
{
    report::Report r;
    r.name = q("TFormReportCtaCte");
    r.title = q("Reporte de Cuenta Corriente");
    r.page.orientation = report::Orientation::Landscape;
    r.bands.push_back(Titulo());
    // The account's label is copied now, so the caller must have filled `QRLabelCuenta` already.
    r.bands.push_back(Encabezado(QRLabelCuenta));
    ColumnasYFilas(r);
    r.bands.push_back(Resumen());
    r.bands.push_back(Pie());
    return r;
}

std::vector<report::Page> TFormReportCtaCte::Paginas(TDM1 &dm) const
{
    report::Report reporte = Reporte();
    report::TableSource entradas(dm.CtaCte2), edificios(dm.Edificios), propietarios(dm.Propietarios), saldos(dm.Saldos),
        admin(dm.Admin);
    // Holds pointers to the sources above, which therefore have to live until `Paginar` returns.
    report::ReportData datos;
    datos.add(q("CtaCte2"), &entradas);
    datos.add(q("Edificios"), &edificios);
    datos.add(q("Propietarios"), &propietarios);
    datos.add(q("Saldos"), &saldos);
    datos.add(q("Admin"), &admin);
    int fila = 0;
    db::Table &cta = *dm.CtaCte2;
    return Paginar(reporte, datos, [&fila, &cta](report::Band &banda, bool &) {
        // The shading starts again under each column heading, so the first row there is white.
        if (banda.kind == BandKind::ColumnHeader)
            fila = 0;
        if (banda.kind != BandKind::Detail)
            return;
        // Even rows are white and odd ones grey: 0 white, 1 grey, 2 white.
        banda.color = fila++ % 2 == 0 ? QColor(Qt::white) : Gris;
        for (Element &celda : banda.elements)
            for (const char *campo : EnBlanco)
                if (celda.dataField == q(campo))
                    celda.visible = report::formatValue(cta.fieldByName(celda.dataField)->value(), Mascara) != q("0.00");
    });
}
