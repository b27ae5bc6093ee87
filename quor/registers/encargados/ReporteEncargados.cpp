/*
 * Lays out the list of caretakers as pages and previews it. PaginasEncargados reads the rows with
 * one query into a MemorySource, counting them on the way, then has Reporte build the bands and
 * paginates both together. The column table kColumnas drives the captions, the detail cells and
 * the field names of the source, so these three stay in step; the values appended for a row must
 * follow its order by hand.
 */
#include "quor/registers/encargados/ReporteEncargados.h"

#include "platform/db/sql/Query.h"
#include "platform/report/data/MemorySource.h"
#include "platform/report/data/ReportData.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/registers/Impresion.h"
#include "quor/registers/reglas/Membrete.h"

#include <QDateTime>
#include <QImageReader>


namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Title, field, left and width in millimetres, and whether the text wraps (and the line grows)
// rather than run into the next column: the names, addresses and telephones are as long as their
// fields keep them. The amounts hold 999999999.99 in the list's mask, and each caption fits its
// column in bold.
struct Columna {
    const char *titulo;
    const char *campo;
    double left;
    double ancho;
    bool ajustable;
};
// Positions leave 1 mm between neighbours: NOMBRE starts at 30 and is 48 wide, so it ends at 78
// and DIRECCION starts at 79. The last column ends at 260 + 17 = 277, the right edge that the date
// and the page number also keep. A wider column means moving those after it.
const Columna kColumnas[] = {
    {"CODIGO", "CODIGO", 0, 14, false},        {"EDIFICIO", "EDIFICIO", 15, 14, false},
    {"NOMBRE", "NOMBRE", 30, 48, true},        {"DIRECCION", "DIRECCION", 79, 45, true},
    {"CUIL", "CUIL", 125, 24, true},           {"NETO", "NETO", 150, 22, false},
    {"BRUTO", "BRUTO", 173, 22, false},        {"TELEFONO", "TELEFONO", 196, 30, true},
    {"TAREA", "TAREA", 227, 32, true},         {"CARACTER", "CARACTER", 260, 17, false}};

// Builds the layout without touching the caretakers' rows; the count arrives ready-made because it
// is printed as fixed text in the summary band.
report::Report Reporte(const Membrete &admin, int cantidad)
{
    report::Report r;
    r.name = q("TFormReporteEncargados");
    r.title = q("LISTADO DE ENCARGADOS");
    r.page.orientation = report::Orientation::Landscape;
    report::Band titulo = Banda(report::BandKind::Title, q("Membrete"), 34);
    // Without a logo that can be read the letterhead starts at the left edge.
    const bool conLogo = !admin.logo.isEmpty() && QImageReader(admin.logo).canRead();
    // With a logo 32 mm wide the texts start at 34, leaving a gap of 2.
    const double x = conLogo ? 32 + 2 : 0;
    if (conLogo) {
        report::Element logo;
        logo.kind = report::ElementKind::Image;
        logo.name = q("QRImageLogo");
        logo.text = admin.logo;
        logo.width = 32;
        logo.height = 20;
        titulo.elements.push_back(logo);
    }
    titulo.elements.push_back(Etiqueta(q("QRLabelNombre"), admin.nombre, x, 0, 150, 12, true));
    titulo.elements.push_back(Etiqueta(q("QRLabelDireccion"), admin.direccion, x, 6, 150));
    titulo.elements.push_back(Etiqueta(q("QRLabelTelefono"), admin.telefono, x, 11, 150));
    titulo.elements.push_back(Etiqueta(q("QRLabelComentario"), admin.comentario, x, 16, 150));
    titulo.elements.push_back(Etiqueta(q("QRLabelTitulo"), r.title, 0, 25, 150, 12, true));
    titulo.elements.push_back(Etiqueta(q("QRLabelFecha"), QDateTime::currentDateTime().toString(q("dd/MM/yyyy hh:mm")),
                                       230, 25, 47, 9));
    report::Band cabecera = Banda(report::BandKind::ColumnHeader, q("Columnas"), 7);
    cabecera.frame.bottom = true;
    report::Band detalle = Banda(report::BandKind::Detail, q("Detalle"), 5);
    // Has to be the name under which PaginasEncargados adds the rows to ReportData.
    detalle.dataSet = q("Encargados");
    for (const Columna &c : kColumnas) {
        cabecera.elements.push_back(Etiqueta(q("Titulo") + q(c.campo), q(c.titulo), c.left, 1, c.ancho, 8, true));
        // The two pay columns get two decimals and right alignment; the others print as they come,
        // from the left.
        const bool cifra = QString::fromLatin1(c.campo) == q("NETO") || QString::fromLatin1(c.campo) == q("BRUTO");
        const report::Element dato = Dato(q(c.campo), c.left, 0.3, c.ancho, cifra ? q("#0.00") : QString(),
                                          cifra ? report::Alignment::Right : report::Alignment::Left);
        detalle.elements.push_back(c.ajustable ? Ajustable(dato) : dato);
    }
    report::Band resumen = Banda(report::BandKind::Summary, q("Resumen"), 8);
    resumen.elements.push_back(Etiqueta(q("QRLabelCantidad"), q("Cantidad: ") + QString::number(cantidad), 0, 2, 60, 9, true));
    report::Band pie = Banda(report::BandKind::PageFooter, q("Pie"), 6);
    pie.elements.push_back(Etiqueta(q("QRLabelPagina"), q("Pág. "), 250, 1, 10, 9));
    // The page number is drawn right after its caption, which covers 250 to 260.
    report::Element pagina;
    pagina.kind = report::ElementKind::SystemData;
    pagina.systemData = report::SystemDataKind::PageNumber;
    pagina.name = q("QRSysDataPagina");
    pagina.left = 260;
    pagina.top = 1;
    pagina.width = 17;
    pie.elements.push_back(pagina);
    r.bands = {titulo, cabecera, detalle, resumen, pie};
    return r;
}

} // namespace

std::vector<report::Page> PaginasEncargados(TDM1 &dm)
{
    db::Query consulta(dm.Database1);
    // The left join keeps caretakers whose task is missing or unknown; an inner join would drop
    // them from the list and from the count.
    consulta.setSql(q("SELECT e.CODIGO, e.EDIFICIO, e.NOMBRE, e.DIRECCION, e.CUIL, e.NETO, e.BRUTO, "
                      "e.TELEFONO, e.TAREA, t.DESCRIPCION AS TAREADESC, e.CARACTER FROM Encargados e "
                      "LEFT JOIN Tareas t ON t.CODIGO = e.TAREA ORDER BY e.CODIGO"));
    QStringList campos;
    for (const Columna &c : kColumnas)
        campos << q(c.campo);
    report::MemorySource filas(campos);
    int cantidad = 0;
    RecorrerFilas(consulta, q("los encargados"), [&filas, &cantidad](const db::Query &consulta) {
        ++cantidad;
        const QVariant descripcion = consulta.value(q("TAREADESC"));
        // The values go in the order of kColumnas, matched by position. A null TAREADESC means the
        // join found no description, so the task's code is printed instead: task 57 without a
        // match shows 57.
        filas.append({consulta.value(q("CODIGO")), consulta.value(q("EDIFICIO")), consulta.value(q("NOMBRE")),
                      consulta.value(q("DIRECCION")), consulta.value(q("CUIL")), consulta.value(q("NETO")).toDouble(),
                      consulta.value(q("BRUTO")).toDouble(),
                      consulta.value(q("TELEFONO")), descripcion.isNull() ? consulta.value(q("TAREA")) : descripcion,
                      consulta.value(q("CARACTER"))});
    });
    // Built after the walk over the rows, when cantidad has its final value.
    report::Report r = Reporte(LeerMembrete(*dm.Admin), cantidad);
    report::ReportData datos;
    // The source is handed over by address, so filas has to live until Paginar has returned.
    datos.add(q("Encargados"), &filas);
    return Paginar(r, datos);
}

void ImprimirEncargados(TDM1 &dm, QWidget *padre)
{
    // The pages are computed inside the lambda and before VistaPrevia is entered, so when the rows
    // cannot all be read the exception leaves from here and no preview opens.
    EjecutarOperacion([&] { VistaPrevia(PaginasEncargados(dm), q("LISTADO DE ENCARGADOS"), padre); });
}
