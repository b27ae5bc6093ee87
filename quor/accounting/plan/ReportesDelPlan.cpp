/*
 * Builds the band layouts of three reports and previews them over the shared tables. Small helpers
 * make the title, column, group and footer bands; each public function assembles them, paginates
 * its table inside EjecutarOperacion and hands the finished pages to VistaPrevia. The grouped
 * reports change the table's index for the run and put the former one back afterwards, since other
 * windows use the same table.
 */
#include "quor/accounting/plan/ReportesDelPlan.h"

#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/registers/Impresion.h"

namespace {

using report::Band;
using report::BandKind;
using report::Element;

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The page's column count makes the detail rows flow side by side: 2 for the short rubro and code
// lists, 1 for the wide descriptions.
report::Report Reporte(const char *nombre, const char *titulo, report::PaperSize papel, int columnas)
{
    report::Report r;
    r.name = q(nombre);
    r.title = q(titulo);
    r.page.paper = papel;
    r.page.columns = columnas;
    return r;
}

Band Titulo(const char *texto)
{
    Band titulo = Banda(BandKind::Title, q("TitleBand1"), 12);
    titulo.elements.push_back(Etiqueta(q("QRLabelTitulo"), q(texto), 0, 2, 180, 12, true));
    return titulo;
}

// Column heads and the detail band over `tabla`: each head over its field.
void Columnas(report::Report &r, const QString &tabla, const QList<std::tuple<const char *, const char *, double, double>> &columnas)
{
    Band cabeza = Banda(BandKind::ColumnHeader, q("ColumnHeaderBand1"), 6);
    Band detalle = Banda(BandKind::Detail, q("DetailBand1"), 5);
    // The detail band names its table, and the names used here match the tables later given to
    // PaginarTabla.
    detalle.dataSet = tabla;
    // Head and field share the same left edge and width, so one tuple moves both. The head's text
    // also serves as its element name.
    for (const auto &[titulo, campo, izquierda, ancho] : columnas) {
        cabeza.elements.push_back(Etiqueta(q(titulo), q(titulo), izquierda, 1, ancho, 9, true));
        detalle.elements.push_back(Dato(q(campo), izquierda, 0, ancho));
    }
    r.bands.push_back(cabeza);
    r.bands.push_back(detalle);
}

// The page number, as `expresion` writes it, and the date or date and time at the right.
Band Pie(const char *expresion, report::SystemDataKind fecha)
{
    // Both elements start as labels with no text and are then switched to another kind: the page
    // number becomes an expression and the date a system value.
    Band pie = Banda(BandKind::PageFooter, q("PageFooterBand1"), 7);
    Element pagina = Etiqueta(q("QRExprPagina"), QString(), 0, 1, 40, 8);
    pagina.kind = report::ElementKind::Expression;
    pagina.text = q(expresion);
    Element cuando = Etiqueta(q("QRSysData1"), QString(), 140, 1, 50, 8);
    cuando.kind = report::ElementKind::SystemData;
    cuando.systemData = fecha;
    cuando.alignment = report::Alignment::Right;
    pie.elements = {pagina, cuando};
    return pie;
}

// A group header per value of `campo`, showing what `texto` says of the row that starts it.
Band Grupo(const char *campo)
{
    Band grupo = Banda(BandKind::GroupHeader, q("QRGroup1"), 7);
    // A header starts when this field's value changes, so the rows must come sorted by it or a
    // group would print more than once. The label stays empty here; the callers that group fill it
    // while paginating.
    grupo.expression = q(campo);
    grupo.elements.push_back(Etiqueta(q("QRLabelGrupo"), QString(), 0, 1, 120, 10, true));
    return grupo;
}

} // namespace

void PrevisualizarRubros(TDM1 &dm, QWidget *padre)
{
    report::Report r = Reporte("TFormReportRubros", "Reporte de Rubros", report::PaperSize::A4, 2);
    r.bands.push_back(Titulo("PLAN DE CUENTAS: Listado de rubros"));
    Columnas(r, q("Rubros"), {{"CODIGO", "CODIGO", 0, 18}, {"DESCRIPCION", "DESCRIPCION", 20, 70}});
    r.bands.push_back(Pie("'Pág.' + PageNumber", report::SystemDataKind::Date));
    EjecutarOperacion([&] { VistaPrevia(PaginarTabla(r, *dm.Rubros), r.title, padre); });
}

void PrevisualizarCodigos(TDM1 &dm, QWidget *padre)
{
    report::Report r = Reporte("TFormReportCodigos", "Listado de códigos", report::PaperSize::Letter, 2);
    r.bands.push_back(Titulo("LISTADO DE CODIGOS QUOR"));
    r.bands.push_back(Grupo("EDIFICIO"));
    Columnas(r, q("Accounts"), {{"Cta.Cte", "NUMERO", 0, 14}, {"Nombre", "NOMBRE", 16, 55}, {"Código", "CODIGO", 73, 15}});
    r.bands.push_back(Pie("'Pág. ' + PageNumber", report::SystemDataKind::Date));
    // The key orders by building: a building's accounts print under one header whatever order
    // another window left the table in.
    db::Table &cuentas = *dm.Accounts;
    // Remembered because the table is shared: the order found here is set again after the preview.
    const QString indice = cuentas.indexName();
    cuentas.setIndexName(QString());
    EjecutarOperacion([&] {
        // The header's only element is the label that Grupo added, hence front(). It takes the
        // building's name from the row the table stands on as the group begins.
        std::vector<report::Page> paginas = PaginarTabla(r, cuentas, [&cuentas](Band &banda, bool &) {
            if (banda.kind == BandKind::GroupHeader)
                banda.elements.front().text = cuentas.fieldByName(q("EdificioName"))->asString();
        });
        VistaPrevia(std::move(paginas), r.title, padre);
    });
    cuentas.setIndexName(indice);
}

void PrevisualizarPlanDeCuentas(TDM1 &dm, QWidget *padre)
{
    report::Report r = Reporte("TFormReportPlandeCtas", "Plan de cuentas", report::PaperSize::A4, 1);
    r.bands.push_back(Titulo("PLAN DE CUENTAS: Listado de rubros y descripciones de gastos frecuentes"));
    r.bands.push_back(Grupo("RUBRO"));
    Columnas(r, q("Cuentas"), {{"CODIGO", "CODIGO", 0, 18}, {"DESCRIPCION", "DESCRIPCION", 20, 160}});
    r.bands.push_back(Pie("'Pág.' + PageNumber", report::SystemDataKind::DateTime));
    db::Table &cuentas = *dm.Cuentas;
    const QString indice = cuentas.indexName();
    // Brings the rows of one rubro together, which the grouping on RUBRO needs.
    cuentas.setIndexName(q("byRubro"));
    EjecutarOperacion([&] {
        std::vector<report::Page> paginas = PaginarTabla(r, cuentas, [&dm, &cuentas](Band &banda, bool &imprimir) {
            if (banda.kind != BandKind::GroupHeader)
                return;
            // The row holds just the rubro's code, so the description is looked up in Rubros. When
            // none is found `imprimir` turns false: the heading is left out and the rows below it
            // still print.
            const QVariant rubro = dm.Rubros->lookup(q("CODIGO"), {cuentas.fieldByName(q("RUBRO"))->value()}, q("DESCRIPCION"));
            imprimir = rubro.isValid() && !rubro.isNull();
            banda.elements.front().text = rubro.toString();
        });
        VistaPrevia(std::move(paginas), r.title, padre);
    });
    cuentas.setIndexName(indice);
}
