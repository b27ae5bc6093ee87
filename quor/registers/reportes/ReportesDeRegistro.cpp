/*
 * Lays out the printed lists of buildings, owners and suppliers, and previews them. Each report
 * function starts from Base, adds a title with the letterhead, lets Columnas append the header and
 * detail bands, and closes with its totals or footer where it has them. PaginasDeRegistro then
 * feeds the rows from the caller's table and colours alternate ones. It chooses the colouring by
 * the report's name, so the names given to Base are part of the behaviour.
 */
#include "quor/registers/reportes/ReportesDeRegistro.h"

#include "quor/registers/reportes/PiezasDeReporte.h"
#include "quor/registers/reportes/VistaPreviaModal.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"

#include "quor/registers/Impresion.h"

#include <QImage>

namespace {

using report::Band;
using report::BandKind;
using report::Element;
using report::ElementKind;

constexpr double Unidad = 25.4 / 96; // a screen unit of the layouts, in millimetres
const QColor Celeste(0xEC, 0xF5, 0xFF);
const QColor Gris(0xE5, 0xE5, 0xE5);

// The logo, when its file holds a picture, and the administrator's lines beside it.
std::vector<Element> ElementosDeMembrete(const Membrete &m)
{
    std::vector<Element> elementos;
    double izquierda = 8 * Unidad;
    // The file is loaded here just to learn whether it is a readable picture; the element itself
    // carries the path. An unreadable logo is left out and the texts move to the left edge.
    if (!m.logo.isEmpty() && !QImage(m.logo).isNull()) {
        Element logo;
        logo.kind = ElementKind::Image;
        logo.name = QStringLiteral("QRImageLogo");
        logo.text = m.logo;
        logo.width = 30;
        logo.height = 20;
        elementos.push_back(logo);
        // The texts clear the 30 mm logo by 8 screen units, starting at about 32.12 mm instead of
        // 2.12.
        izquierda = logo.width + 8 * Unidad;
    }
    const QString lineas[] = {m.nombre, m.direccion, m.telefono, m.comentario};
    for (int i = 0; i < 4; ++i)
        elementos.push_back(ElementoDeTexto(ElementKind::Label, lineas[i], izquierda, i * 5, 120, i == 0 ? 11 : 8, i == 0));
    return elementos;
}

Band Titulo(const Membrete &membrete, const QStringList &lineas, double alto = 42)
{
    Band titulo = BandaDeReporte(BandKind::Title, alto, QStringLiteral("TitleBand1"));
    titulo.elements = ElementosDeMembrete(membrete);
    // Headings start at 24 mm, below the letterhead, and go down 6 mm each: two of them stand at
    // 24 and 30. A caller with more lines has to give a band high enough for them.
    for (int i = 0; i < lineas.size(); ++i)
        titulo.elements.push_back(ElementoDeTexto(ElementKind::Label, lineas.at(i), 0, 24 + i * 6, 180, 10, true));
    Element fecha = ElementoDeTexto(ElementKind::SystemData, QString(), 150, 0, 40, 8);
    fecha.systemData = report::SystemDataKind::DateTime;
    fecha.alignment = report::Alignment::Right;
    titulo.elements.push_back(fecha);
    return titulo;
}

// One column of a register list; its left position is not stored, as it follows from the widths of
// the columns before it.
struct Columna {
    const char *titulo;
    const char *campo; // empty: a signature cell
    double ancho;
};

// The column header and the detail band (over `tabla`) of `columnas`, side by side from the left edge.
void Columnas(report::Report &r, const QString &tabla, const std::vector<Columna> &columnas, double puntos, bool enCuadros, double alto = 5)
{
    Band encabezado = BandaDeReporte(BandKind::ColumnHeader, 6, QStringLiteral("ColumnHeaderBand1"));
    Band detalle = BandaDeReporte(BandKind::Detail, alto, QStringLiteral("DetailBand1"));
    detalle.dataSet = tabla;
    double x = 0;
    for (const Columna &c : columnas) {
        Element titulo = ElementoDeTexto(ElementKind::Label, QString::fromUtf8(c.titulo), x, 0, c.ancho, puntos, true);
        // An empty field name makes a label without text instead of a data field, which leaves a
        // blank box to sign in when frames are on.
        Element celda = ElementoDeTexto(*c.campo ? ElementKind::DataField : ElementKind::Label, QString::fromLatin1(c.campo), x, 0,
                              c.ancho, puntos);
        // Replaces the height derived from the font, so that a framed cell fills the whole row and
        // the boxes of successive rows meet.
        celda.height = alto;
        celda.wordWrap = enCuadros;
        if (enCuadros)
            titulo.frame.left = titulo.frame.top = titulo.frame.right = titulo.frame.bottom = celda.frame.left
                = celda.frame.top = celda.frame.right = celda.frame.bottom = true;
        encabezado.elements.push_back(titulo);
        detalle.elements.push_back(celda);
        x += c.ancho;
    }
    r.bands.push_back(encabezado);
    // The detail band goes in last, because ReporteDeProveedores reaches it as `r.bands.back()`
    // right after calling Columnas.
    r.bands.push_back(detalle);
}

// The rows come from the caller's table object, handed to the run under the detail band's name.
report::Report Base(const QString &nombre, const QString &titulo, bool apaisado)
{
    // Sets just name, title and orientation; paper size and margins stay at the report model's
    // defaults.
    report::Report r;
    r.name = nombre;
    r.title = titulo;
    r.page.orientation = apaisado ? report::Orientation::Landscape : report::Orientation::Portrait;
    return r;
}

Band PieConPagina(const QString &izquierda)
{
    Band pie = BandaDeReporte(BandKind::PageFooter, 8, QStringLiteral("PageFooterBand1"));
    pie.elements.push_back(ElementoDeTexto(ElementKind::Label, izquierda, 0, 1, 120, 8));
    // The page number is an expression, so it is worked out as pages are produced and not when the
    // layout is built.
    Element pagina = ElementoDeTexto(ElementKind::Expression, QStringLiteral("'Pág. ' + PageNumber"), 150, 1, 40, 8);
    pagina.alignment = report::Alignment::Right;
    pie.elements.push_back(pagina);
    return pie;
}

} // namespace

report::Report ReporteDeEdificios(const Membrete &membrete)
{
    report::Report r = Base(QStringLiteral("TFormReportEdificio"), QStringLiteral("Listado de edificios"), false);
    r.bands.push_back(Titulo(membrete, {QStringLiteral("LISTADO DE EDIFICIOS")}));
    Columnas(r, QStringLiteral("Edificios"), {{"COD", "COD", 15}, {"NOMBRE", "NOMBRE", 55}, {"DIRECCION", "DIRECCION", 50}, {"TELEFONO", "TELEFONO", 35}, {"CUIT", "CUIT", 30}},
             9, false);
    r.bands.push_back(PieConPagina(QString()));
    return r;
}

report::Report ReporteDeCoeficientes(const Membrete &membrete, const QString &edificio)
{
    report::Report r = Base(QStringLiteral("TFormReporteProp1"), QStringLiteral("Listado de Propietarios - Coeficientes"), true);
    r.bands.push_back(Titulo(membrete, {QStringLiteral("EDIFICIO: ") + edificio}));
    // These seven widths add up to 179 mm, where the coefficient columns begin. The totals below
    // use that number directly, so a change of width here needs the same change there.
    std::vector<Columna> columnas{{"COD", "COD", 14}, {"UNIDAD", "UNIDAD", 14}, {"NOMBRE", "NOMBRE", 45}, {"C.P.", "CPOSTAL", 12},
                                  {"DIRECCION", "DIRECCION", 40}, {"LOCALIDAD", "LOCALIDAD", 28}, {"TELEFONO", "TELEFONO", 26}};
    static const char *coeficientes[] = {"COEF1", "COEF2", "COEF3", "COEF4", "COEF5", "COEF6"};
    for (const char *c : coeficientes)
        columnas.push_back({c, c, 16});
    Columnas(r, QStringLiteral("Propietarios"), columnas, 7, false);
    Band totales = BandaDeReporte(BandKind::Summary, 7, QStringLiteral("SummaryBand1"));
    totales.elements.push_back(ElementoDeTexto(ElementKind::Label, QStringLiteral("TOTALES:"), 100, 1, 40, 8, true));
    // Each sum stands under its own column, with the same 16 mm step: COEF1 at 179, COEF2 at 195
    // and COEF6 at 259.
    for (int i = 0; i < 6; ++i)
        totales.elements.push_back(ElementoDeTexto(ElementKind::Expression, QStringLiteral("SUM(COEF%1)").arg(i + 1), 179 + i * 16, 1, 16, 7, true));
    r.bands.push_back(totales);
    r.bands.push_back(PieConPagina(membrete.nombre));
    return r;
}

report::Report ReporteDeTelefonos(const Membrete &membrete, const QString &edificio)
{
    report::Report r = Base(QStringLiteral("TFormReporteProp2"), QStringLiteral("Listado de Propietarios - Teléfonos"), true);
    r.bands.push_back(Titulo(membrete, {QStringLiteral("EDIFICIO: ") + edificio}));
    Columnas(r, QStringLiteral("Propietarios"), {{"UNIDAD", "UNIDAD", 18}, {"NOMBRE", "NOMBRE", 55}, {"DIRECCION", "DIRECCION", 50}, {"CPOSTAL", "CPOSTAL", 18},
                 {"LOCALIDAD", "LOCALIDAD", 40}, {"TELEFONO", "TELEFONO", 40}, {"TELEFONO2", "TELEFONO2", 40}},
             8, false);
    r.bands.push_back(PieConPagina(membrete.nombre));
    return r;
}

report::Report ReporteDeProveedores(const Membrete &membrete)
{
    report::Report r = Base(QStringLiteral("TFormReporteProveedores"), QStringLiteral("Listado de Proveedores"), true);
    r.bands.push_back(Titulo(membrete, {QStringLiteral("LISTADO DE PROVEEDORES")}));
    // The detail band must still be the last one when the loop below adjusts its cells, so the
    // footer is added after it.
    Columnas(r, QStringLiteral("Proveedores"), {{"NOMBRE", "NOMBRE", 60}, {"DIRECCION", "DIRECCION", 55}, {"CPOSTAL", "CPOSTAL", 18},
                 {"LOCALIDAD", "LOCALIDAD", 40}, {"TELEFONO", "TELEFONO", 40}, {"RUBROS", "RUBROS", 50}, {"COD.", "COD", 14}},
             8, false);
    // A name or an address as long as the table keeps it goes on in a second line of its own
    // column, the row growing for it, rather than running into the next column.
    for (Element &celda : r.bands.back().elements)
        if (celda.dataField == QLatin1String("NOMBRE") || celda.dataField == QLatin1String("DIRECCION")) {
            celda.wordWrap = true;
            // Wrapping breaks the text at the column's width; the stretch is what lets the cell
            // grow to show the further lines.
            celda.autoStretch = true;
        }
    r.bands.push_back(PieConPagina(membrete.nombre));
    return r;
}

report::Report ReporteDeFirmas(const Membrete &membrete, const QString &titulo, const QString &edificio)
{
    report::Report r = Base(QStringLiteral("TFormReporteProp3"), QStringLiteral("Listado de Propietarios - Firmas"), false);
    // Two heading lines instead of one, hence 48 mm of title in place of the default 42.
    r.bands.push_back(Titulo(membrete, {titulo, QStringLiteral("EDIFICIO: ") + edificio}, 48));
    // Rows of 10 mm, twice the default, leave room for a signature inside the frame.
    Columnas(r, QStringLiteral("Propietarios"), {{"CODIGO", "COD", 20}, {"UNIDAD", "UNIDAD", 20}, {"NOMBRE", "NOMBRE", 80}, {"FIRMA", "", 70}}, 9, true, 10);
    r.bands.push_back(PieConPagina(QString()));
    return r;
}

report::Report ReporteDeFirmasEnCuadros(const Membrete &membrete, const QString &edificio, double altoBanda)
{
    report::Report r = Base(QStringLiteral("TFormReportePropFirmas"), QStringLiteral("Listado de Propietarios - Firmas"), true);
    Band encabezado = Titulo(membrete, {QStringLiteral("EDIFICIO: ") + edificio});
    // As a page header the letterhead and building are repeated on every page, which a title band
    // is not. The page number goes here too, because this report has no footer.
    encabezado.kind = BandKind::PageHeader;
    // Placed at 6 mm, under the date and time that Titulo puts at the top of the same right-hand
    // area.
    Element pagina = ElementoDeTexto(ElementKind::Expression, QStringLiteral("'Pág. ' + PageNumber"), 150, 6, 40, 8);
    pagina.alignment = report::Alignment::Right;
    encabezado.elements.push_back(pagina);
    r.bands.push_back(encabezado);
    // The row height comes from the caller, so the size of the signature boxes can be chosen for
    // each print.
    Columnas(r, QStringLiteral("Propietarios"), {{"UNIDAD", "UNIDAD", 20}, {"NOMBRE", "NOMBRE", 55}, {"DIRECCION", "DIRECCION", 50}, {"LOCALIDAD", "LOCALIDAD", 40},
                 {"MAIL", "MAIL", 45}, {"FIRMA y DNI", "", 67}},
             8, true, altoBanda);
    return r;
}

std::vector<report::Page> PaginasDeRegistro(report::Report &reporte, db::Table &tabla)
{
    // The buildings and coefficients lists shade their first, third and fifth rows; the other
    // lists start with a white row and shade the second.
    const bool primeraSombreada = reporte.name == QStringLiteral("TFormReportEdificio") || reporte.name == QStringLiteral("TFormReporteProp1");
    // Decides whether the alternation starts again at a column header. If one comes after 35 rows,
    // the coefficients list counts its next row as 0 and shades it, while the buildings list goes
    // on to 35 and leaves it white.
    const bool porPagina = reporte.name != QStringLiteral("TFormReportEdificio");
    const QColor sombra = reporte.name == QStringLiteral("TFormReportEdificio") ? Celeste : Gris;
    int contador = 0;
    return PaginarTabla(reporte, tabla, [&](Band &banda, bool &) {
        if (banda.kind == BandKind::ColumnHeader && porPagina)
            contador = 0;
        // Only detail bands are coloured and counted; titles, totals and footers pass unchanged
        // and do not upset the alternation.
        if (banda.kind != BandKind::Detail)
            return;
        const bool par = contador % 2 == 0;
        // White is set explicitly, so an unshaded row does not depend on the colour the band
        // already had.
        banda.color = (primeraSombreada ? par : !par) ? sombra : QColor(Qt::white);
        ++contador;
    });
}

// Takes the report by value, since paginating needs one it may modify and the caller's layout
// should stay as it was.
int PrevisualizarRegistro(report::Report reporte, db::Table &tabla, QWidget *parent)
{
    int cuantas = 0;
    EjecutarOperacion([&] {
        std::vector<report::Page> paginas = PaginasDeRegistro(reporte, tabla);
        // The size is read before the pages are moved away; the result stays 0 if pagination does
        // not finish.
        cuantas = int(paginas.size());
        VistaPreviaModal(std::move(paginas), reporte.title, parent);
    });
    return cuantas;
}
