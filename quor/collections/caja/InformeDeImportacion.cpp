/*
 * Builds the printed report of an import list. PaginasDelInforme stops at once if the mode has no
 * form; otherwise RotulosDeLaLista turns what the desk shows into label texts, Informe lays out
 * the page header, summary, detail and footer bands, and the listing lines are fed to the detail
 * band as a one-field data set before paging. The headings are placed by counting characters of
 * the fixed-pitch listing, so the font size, the cell widths and the left edge of the detail line
 * have to agree.
 */
#include "quor/collections/caja/InformeDeImportacion.h"

#include "quor/collections/caja/LineasDelInforme.h"
#include "quor/registers/Impresion.h"

#include "platform/report/data/MemorySource.h"

#include <QFileInfo>

namespace {

using report::BandKind;

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The listing is fixed-pitch, so that its padded cells line up under their headings.
const QString Fija = q("Courier New");
// Shared by the listing and its headings. At 8 points a character is 8 * 0.6 * 25.4 / 72, about
// 1.69 mm, so the 190 mm line holds 112 characters.
constexpr double TamanoFijo = 8;
// The width of one character of the fixed-pitch listing: six tenths of its size, in millimetres.
constexpr double AnchoDeCaracter = TamanoFijo * 0.6 * 25.4 / 72;
// The caption of every row is a date, dd/mm/aaaa.
constexpr int AnchoDeFecha = 10;

struct Titulos {
    int modo;
    const char *titulo;
    const char *archivos;
};

// The trailing space matters: the mode's title is appended directly after it.
const char *const Prefijo = "INFORME DE COBRANZAS DEL ARCHIVO DE PROCESOS ";
// By mode: the title after the prefix and the files named in the footer. Modes 8 and 17 print
// on the forms of modes 6 and 16 with their own network's name.
const Titulos TitulosPorModo[] = {
    {2, "DE PAGO FACIL", "*.305 (PAGO FACIL)"},
    {3, "DE RIPSA", "*.txt (RIPSA)"},
    {4, "DE RAPIPAGO", "*.txt (Rapipago)"},
    {5, "DE LINK-PAGOS", "*.txt (LINK-PAGOS)"},
    {6, "DE BAPRO", "*.txt (BAPRO)"},
    {7, "DE BANELCO", "COB*.* (BANELCO)"},
    {8, "DE CUCEI", "*.171 (CUCEI)"},
    {9, "DE BICA", "*.txt (BICA)"},
    {10, "DEL BANCO ROELA", "*.txt (ROELA)"},
    {11, "DEL NUEVO BANCO DE SANTA FE", "*.DAT (NBSF)"},
    {12, "DEL BANCO SUPERVIELLE", "*.txt (Supervielle)"},
    {13, "DE PAGO MI EXPENSA", "*.txt (PAGO MI EXPENSA)"},
    {14, "DE BBVA NETCASH", "*.xls (BBVA NETCASH)"},
    {15, "DE PLATAFORMA DE PAGOS", "PE*.TXT (Plataforma de Pagos)"},
    {16, "DE LA CAMARA DE LA PLATA", "*.TXT (Cámara de La Plata)"},
    {17, "DEL BANCO MACRO", "*.TXT (Banco Macro)"},
    {18, "DE PLUS PAGOS", "*. (sin extensión)"},
};

// Indexed by the value of FormularioDeInforme, so the names must keep the order of that
// enumeration.
const char *const NombresDeFormularios[] = {"TFormReportPagoFacil", "TFormReportRIPSA",    "TFormReportRapipago",
                                            "TFormReportBAPRO",     "TFormReportBanelco", "TFormReportNetCash"};

// A heading over the listing: its text and the cell it stands over (-1: the date).
struct Encabezado {
    // Not every cell has a heading: the indexes skip some, and a heading then stands over its own
    // cell and those up to the next heading.
    const char *texto;
    int celda;
};

// The numbers are positions in CeldasDelInforme of the mode, not columns of the import list, so a
// change in the order of those cells has to be followed here.
QList<Encabezado> Encabezados(FormularioDeInforme f)
{
    using F = FormularioDeInforme;
    switch (f) {
    case F::RIPSA:
        return {{"FECHA", -1}, {"TERM/HORA", 0}, {"PROPIETARIO", 2}, {"UNIDAD", 4}, {"IMPORTE", 5}, {"COMISION", 6}, {"NETO", 7}};
    case F::Banelco:
        return {{"FECHA", -1}, {"UNIDAD", 0}, {"PROPIETARIO", 1}, {"IMPORTE", 2}, {"CANAL", 4}, {"TIPO", 5}};
    case F::NetCash:
        return {{"FECHA", -1}, {"PROPIETARIO", 0}, {"UNIDAD", 2}, {"IMPORTE", 3}, {"COMISION", 4}};
    default:
        return {{"FECHA", -1}, {"PROPIETARIO", 0}, {"UNIDAD", 2}, {"IMPORTE", 3}};
    }
}

// Where cell `celda` of `modo` begins on the line, in characters.
int Columna(int modo, int celda)
{
    // The line opens with the date, and each cell before `celda` adds its width plus 2, or 4 for a
    // run of blanks; one more character leads into the cell itself. Cell 0 thus begins at 11 and,
    // if it is 8 wide, cell 1 at 10 + 10 + 1 = 21. For the date, -1, the loop does not run and the
    // result is 0. The mode must have at least `celda` cells, as at() does not accept an index
    // past the end.
    int columna = AnchoDeFecha;
    const QList<CeldaDelInforme> celdas = CeldasDelInforme(modo);
    for (int c = 0; c < celda; ++c)
        columna += celdas.at(c).subitem == CuatroBlancos ? 4 : celdas.at(c).ancho + 2;
    return celda < 0 ? 0 : columna + 1;
}

report::Element Fijo(const QString &nombre, const QString &texto, double left, double top, double ancho, bool negrita)
{
    report::Element e = Etiqueta(nombre, texto, left, top, ancho, TamanoFijo, negrita);
    // The family is set afterwards because Etiqueta is given only the size and the weight.
    e.font.family = Fija;
    return e;
}

// Positions are in millimetres across a width of 190. The band is 14 high, with the title on its
// first line and the file and print time on the second.
report::Band Cabecera(const RotulosDelInforme &r)
{
    report::Band b = Banda(BandKind::PageHeader, q("PageHeaderBand1"), 14);
    b.elements.push_back(Etiqueta(q("QRLabelTitle"), r.QRLabelTitle, 0, 0, 190, 11, true));
    b.elements.push_back(Etiqueta(q("QRLabelArchivoTitulo"), q("Archivo:"), 0, 7, 16, 9, true));
    b.elements.push_back(Etiqueta(q("QRLabelArchivo"), r.QRLabelArchivo, 16, 7, 120, 9));
    b.elements.push_back(DatoDelSistema(q("QRSysData1"), report::SystemDataKind::DateTime, 140, 7, 50));
    return b;
}

// A caption and its value on one line of the title band.
void Par(report::Band &b, const char *rotulo, const char *nombre, const QString &valor, double left, double top)
{
    // The value keeps the plain name and its caption takes the suffix "Titulo". A pair is 42 + 50
    // = 92 mm wide, which is why a second one on the same line can start at 95.
    b.elements.push_back(Etiqueta(q(nombre) + q("Titulo"), q(rotulo), left, top, 42, 9, true));
    b.elements.push_back(Etiqueta(q(nombre), valor, left + 42, top, 50, 9));
}

report::Band Resumen(int modo, FormularioDeInforme f, const RotulosDelInforme &r)
{
    using F = FormularioDeInforme;
    // The height is not known yet, since the optional blocks depend on the form; it is set at the
    // end.
    report::Band b = Banda(BandKind::Title, q("TitleBand1"), 0);
    Par(b, "Fecha de proceso:", "QRLabelFecha", r.QRLabelFecha, 0, 0);
    if (f == F::Banelco)
        Par(b, "Fecha de acreditación:", "QRLabelFechaCredito", r.QRLabelFechaCredito, 95, 0);
    if (f == F::NetCash)
        b.elements.push_back(Etiqueta(q("QRLabelCtaCobranza"), r.QRLabelCtaCobranza, 95, 0, 95, 9, true));
    b.elements.push_back(Etiqueta(q("QRLabelResumen"), q("RESUMEN:"), 0, 7, 40, 9, true));
    Par(b, "Cantidad de cobranzas:", "QRLabelQty", r.QRLabelQty, 0, 12);
    Par(b, "Importe total cobrado:", "QRLabelTotal", r.QRLabelTotal, 0, 17);
    // `arriba` is the next free position; each optional block moves it down by 10. A form without
    // such blocks keeps 22, so its headings stand at 30 and the band is 35 high. Banelco has two,
    // the amounts and the legends, which gives 42, 50 and 55.
    double arriba = 22;
    if (f == F::RIPSA || f == F::Banelco) {
        Par(b, f == F::RIPSA ? "Comisiones cobradas:" : "Comisión cobrada:", "QRLabelComision", r.QRLabelComision, 0, arriba);
        Par(b, f == F::RIPSA ? "Importe neto cobrado:" : "Recaudación Neta:", "QRLabelNeto", r.QRLabelNeto, 0, arriba + 5);
        arriba += 10;
    }
    if (f == F::NetCash) {
        Par(b, "Comisiones cobradas:", "QRLabelComisiones", r.QRLabelComisiones, 0, arriba);
        Par(b, "Total Neto cobrado:", "QRLabelTotalNetoCobrado", r.QRLabelTotalNetoCobrado, 0, arriba + 5);
        arriba += 10;
    }
    if (f == F::Banelco) {
        b.elements.push_back(Etiqueta(q("QRLabelCanales"), q("Canal de Pago: PC: Pago mis cuentas - HB: Home Banking - S1: ATM"),
                                      0, arriba + 1, 190, 8));
        b.elements.push_back(Etiqueta(q("QRLabelTipos"), q("Tipo de pago: 1 = Pago sin factura  | 2 = Pago con factura"), 0,
                                      arriba + 5, 190, 8));
        arriba += 10;
    }
    b.elements.push_back(Etiqueta(q("QRLabelDetalle"), q("DETALLE DE COBRANZA:"), 0, arriba + 2, 60, 9, true));
    for (const Encabezado &e : Encabezados(f)) {
        const QString texto = q(e.texto);
        // The heading starts at the same character as its cell and gets 2 mm to spare: "IMPORTE",
        // 7 characters, is about 13.9 mm wide.
        b.elements.push_back(Fijo(texto, texto, Columna(modo, e.celda) * AnchoDeCaracter, arriba + 8,
                                  texto.size() * AnchoDeCaracter + 2, true));
    }
    b.height = arriba + 13;
    return b;
}

report::Band Pie(const RotulosDelInforme &r)
{
    report::Band b = Banda(BandKind::PageFooter, q("PageFooterBand1"), 7);
    b.elements.push_back(Etiqueta(q("QRLabelFooter"), r.QRLabelFooter, 0, 1, 160, 8));
    b.elements.push_back(Etiqueta(q("QRLabelPagina"), q("Pág."), 172, 1, 8, 8));
    b.elements.push_back(DatoDelSistema(q("QRSysData2"), report::SystemDataKind::PageNumber, 180, 1, 10, 8));
    return b;
}

// Returns a pointer into the constant table, so it stays valid and nobody frees it; null for a
// mode without titles.
const Titulos *TitulosDelModo(int modo)
{
    for (const Titulos &t : TitulosPorModo)
        if (t.modo == modo)
            return &t;
    return nullptr;
}

} // namespace

// Modes 2 to 18 have a form and the rest have none. A new mode needs a case here and an entry in
// TitulosPorModo, or its title and footer print empty.
std::optional<FormularioDeInforme> FormularioDelModo(int modo)
{
    using F = FormularioDeInforme;
    switch (modo) {
    case 2: return F::PagoFacil;
    case 3: return F::RIPSA;
    case 4: case 9: case 10: case 12: case 13: return F::Rapipago;
    case 5: case 6: case 8: return F::BAPRO;
    case 7: return F::Banelco;
    case 11: case 14: case 15: case 16: case 17: case 18: return F::NetCash;
    default: return std::nullopt;
    }
}

RotulosDelInforme RotulosDeLaLista(const ListaLeida &lista)
{
    // Labels not assigned below stay empty. The amounts are copied as the texts the desk shows,
    // with nothing added up again.
    RotulosDelInforme r;
    const int m = lista.modo;
    if (const Titulos *t = TitulosDelModo(m)) {
        r.QRLabelTitle = q(Prefijo) + q(t->titulo);
        r.QRLabelFooter = q("Quor Expensas - Gestión de archivos de cobranzas externas. Tipo de archivo: ") + q(t->archivos);
    }
    r.QRLabelArchivo = QFileInfo(lista.archivo).fileName();
    r.QRLabelFecha = lista.fecha;
    r.QRLabelQty = lista.registros;
    r.QRLabelTotal = lista.total;
    // Modes 3 and 7 fill the commission labels of their own forms; the NetCash form has a separate
    // pair, filled further down. Mode 14 prints on NetCash too but fills just its account, so that
    // pair stays empty there.
    if (m == 3 || m == 7) {
        r.QRLabelComision = lista.comision;
        r.QRLabelNeto = lista.neto;
    }
    if (m == 7)
        r.QRLabelFechaCredito = lista.fechaDeCredito;
    if (m == 11 || m == 15 || m == 16 || m == 17 || m == 18) {
        r.QRLabelComisiones = lista.comision;
        r.QRLabelTotalNetoCobrado = lista.neto;
    }
    if (m == 14 || m == 15)
        r.QRLabelCtaCobranza = lista.cuentaCobranza;
    return r;
}

report::Report Informe(int modo, const RotulosDelInforme &rotulos)
{
    // The fallback keeps the index into NombresDeFormularios valid for a mode without form;
    // PaginasDelInforme returns before getting here in that case.
    const FormularioDeInforme formulario = FormularioDelModo(modo).value_or(FormularioDeInforme::Rapipago);
    report::Report r;
    r.name = q(NombresDeFormularios[int(formulario)]);
    r.title = rotulos.QRLabelTitle;
    r.bands.push_back(Cabecera(rotulos));
    r.bands.push_back(Resumen(modo, formulario, rotulos));
    report::Band detalle = Banda(BandKind::Detail, q("DetailBand1"), 3.6);
    // "Lineas" and the field "Linea" below must match the names PaginasDelInforme gives the data,
    // as the band finds its rows by them.
    detalle.dataSet = q("Lineas");
    report::Element linea = Dato(q("Linea"), 0, 0, 190);
    linea.name = q("QRMemo1");
    // The same family and size as the headings, and a left edge of 0, keep the padded cells under
    // them.
    linea.font.family = Fija;
    linea.font.size = TamanoFijo;
    linea.height = 3.5;
    detalle.elements.push_back(linea);
    r.bands.push_back(detalle);
    r.bands.push_back(Pie(rotulos));
    return r;
}

std::vector<report::Page> PaginasDelInforme(const ListaLeida &lista, const QStringList &lineas)
{
    if (!FormularioDelModo(lista.modo))
        return {};
    report::Report reporte = Informe(lista.modo, RotulosDeLaLista(lista));
    // One field per row, already padded into a whole line by the caller.
    report::MemorySource filas({q("Linea")});
    for (const QString &linea : lineas)
        filas.append({linea});
    report::ReportData datos;
    // `datos` is handed the address of `filas`, so `filas` has to live until Paginar has read it.
    datos.add(q("Lineas"), &filas);
    return Paginar(reporte, datos);
}
