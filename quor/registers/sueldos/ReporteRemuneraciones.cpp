/*
 * Lays out the current pay slip and turns it into pages, once for each of its two copies. The
 * texts of the heading and foot are gathered first, already formatted, into one plain structure;
 * the slip's lines go separately into a memory source that the detail band finds by name. Both
 * copies are built from that single reading, so they differ only where the layout asks which copy
 * it is. Everything starts from the current row of `Sueldos`, which the caller must have placed on
 * the wanted slip.
 */
#include "quor/registers/sueldos/ReporteRemuneraciones.h"

#include "platform/report/data/MemorySource.h"
#include "platform/report/data/ReportData.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/TLetras.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesTextos.h"
#include "quor/registers/Impresion.h"
#include "quor/registers/reglas/Membrete.h"
#include "quor/registers/sueldos/ReciboDeSueldo.h"

#include <QRegularExpression>

#include <tuple>

namespace {

// The literals are UTF-8, and some carry accents; decoding them here keeps those letters whatever
// the system's code page.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// "#0.00", and a zero printed as nothing.
QString Cifra(double valor)
{
    // The comparison is exact: 1234.5 gives "1234.50" and 0 gives an empty text, but 0.001 is not
    // zero and prints as "0.00".
    return valor == 0 ? QString() : QString::number(valor, 'f', 2);
}

// The texts of one slip outside its lines, ready to print, so that the layout needs no table.
struct Recibo {
    QString edificio, direccion, localidad, cuit, categoria;
    QString nombre, cuil, periodo, alta, tarea, legajo, bruto, numero;
    // In the order of the foot: subject to withholding, exempt, deductions and, at index 3, the
    // net.
    QString totales[4];
    QString netoLetras;
    QString formaPago, bancoPago, cuenta, lugarFecha, leyMes, leyBanco, leyFecha;
    QString firmaEmpleador;
};

// Finds the building, the caretaker and the task by the codes stored in the slip, not by the rows
// their tables happen to stand on.
Recibo LeerRecibo(TDM1 &dm)
{
    db::Table *s = dm.Sueldos;
    const auto S = [s](const char *campo) { return s->fieldByName(q(campo)); };
    Recibo r;
    const QVariant edificio = S("EDIFICIO")->value();
    const auto E = [&](const char *campo) { return dm.EdificiosLookup->lookup(q("COD"), {edificio}, q(campo)).toString(); };
    r.edificio = E("NOMBRE");
    r.direccion = E("DIRECCION");
    r.localidad = E("LOCALIDAD");
    r.cuit = q("CUIT: ") + E("CUIT");
    r.categoria = E("CATEGORIA");
    const QVariant encargado = S("ENCARGADO")->value();
    const auto P = [&](const char *campo) { return dm.Encargados->lookup(q("CODIGO"), {encargado}, q(campo)); };
    r.nombre = P("NOMBRE").toString();
    r.cuil = P("CUIL").toString();
    // An empty value becomes an invalid QDate, whose text is empty, so a missing date leaves a
    // blank on the slip.
    r.alta = P("ALTA").toDate().toString(q("dd/MM/yyyy"));
    r.legajo = P("LEGAJO").toString();
    // The gross is read from the caretaker's row and not from the slip, so an older slip printed
    // again shows the gross that row holds now.
    r.bruto = QString::number(P("BRUTO").toDouble(), 'f', 2);
    r.tarea = dm.Tareas->lookup(q("CODIGO"), {S("TAREA")->value()}, q("DESCRIPCION")).toString();
    r.periodo = S("PERIODO")->asString();
    r.numero = S("RECIBO_NRO")->asString();
    const char *totales[] = {"TOTAL_CON_RET", "TOTAL_EXENTAS", "TOTAL_DESCUENTOS"};
    // Unlike the figures of the lines, a total of zero is printed, as "0.00".
    for (int i = 0; i < 3; ++i)
        r.totales[i] = QString::number(S(totales[i])->asFloat(), 'f', 2);
    const double neto = S("TOTAL_NETO")->asFloat();
    r.totales[3] = q("$ ") + FormatearImporte(neto);
    r.netoLetras = NetoEnLetras(neto);
    r.formaPago = S("FORMA_PAGO")->asString();
    r.bancoPago = S("BANCO_PAGO")->asString();
    r.cuenta = S("CUENTA")->asString();
    r.lugarFecha = S("LUGAR_FECHA_PAGO")->asString();
    r.leyMes = S("LEY_17250_MES")->asString();
    r.leyBanco = S("LEY_17250_BANCO")->asString();
    r.leyFecha = S("LEY_17250_FECHA")->asDate().toString(q("dd/MM/yyyy"));
    const Membrete admin = LeerMembrete(*dm.Admin);
    // The braces and the dot are escaped to match literally, and case is ignored, so
    // "{Edificios.Nombre}" is replaced too. The note is copied first because replace() changes the
    // string it is called on.
    r.firmaEmpleador = admin.nota3.isEmpty()
                           ? q("p/Consorcio Propietarios \n") + r.edificio + q("\n") + admin.nombre
                           : QString(admin.nota3).replace(QRegularExpression(q("\\{EDIFICIOS\\.NOMBRE\\}"),
                                                                             QRegularExpression::CaseInsensitiveOption),
                                                          r.edificio);
    return r;
}

// The slip's texts keep 3 mm from the frames on either side: from 3 mm to 187 mm of the 190 mm
// its bands span on A4.
constexpr double kDerecha = 187;

// Builds the layout of one copy. `original` decides the report's name, the receipt text and who
// signs; bands, columns and data are otherwise the same. Positions and sizes are in millimetres,
// counted within each band.
report::Report Reporte(const Recibo &r, bool original)
{
    report::Report rep;
    rep.name = original ? q("TFormReportRemuneraciones") : q("TFormReportRemuneracionesCopy");
    rep.title = q("Recibos de sueldo");
    report::Band cabecera = Banda(report::BandKind::Title, q("Cabecera"), 62);
    cabecera.frame = {true, true, true, true};
    auto &c = cabecera.elements;
    c.push_back(Etiqueta(q("LabelConsorcio"), q("CONSORCIO DE PROPIETARIOS"), 3, 2, 90, 9, true));
    c.push_back(Etiqueta(q("QRLabelEdificio"), r.edificio, 3, 7, 120, 10, true));
    c.push_back(Etiqueta(q("QRLabelDireccion"), r.direccion, 3, 12, 120));
    c.push_back(Etiqueta(q("QRLabelLocalidad"), r.localidad, 3, 17, 120));
    c.push_back(Etiqueta(q("QRLabelCUIT"), r.cuit, 3, 22, 120));
    c.push_back(Etiqueta(q("LabelReciboNro"), q("RECIBO NRO.:"), 130, 2, 30, 9, true));
    c.push_back(Etiqueta(q("QRLabelReciboNro"), r.numero, 162, 2, kDerecha - 162));
    const std::pair<const char *, QString> datos[] = {
        {"APELLIDO Y NOMBRE", r.nombre}, {"CUIL:", r.cuil}, {"PERIODO DE PAGO:", r.periodo},
        {"FECHA DE INGRESO:", r.alta}, {"CATEGORIA PROF.:", r.tarea}, {"CATEGORIA:", r.categoria},
        {"LEGAJO:", r.legajo}, {"REMUNERACION:", r.bruto}};
    // The names, the period and the task on the left, as long as their columns keep them; the
    // short data on the right.
    double top = 28;
    // Even entries go to the left column and odd ones to the right, and `top` moves down only
    // after a right one. The eight entries thus fill four rows at 28, 33, 38 and 43, and `top`
    // ends at 48 for the labels that follow. An odd number of entries would leave `top` on the
    // last row used.
    for (int i = 0; i < 8; ++i) {
        const bool derecha = i % 2;
        const double left = derecha ? 123 : 3, rotulo = derecha ? 34 : 38;
        // On the right the value takes what is left up to the margin, 187 - 123 - 34 = 30 mm; on
        // the left it runs from 41 to 121, just short of the right column.
        const double valor = derecha ? kDerecha - left - rotulo : 80;
        c.push_back(Etiqueta(q("Label%1").arg(i), q(datos[i].first), left, top, rotulo, 8, true));
        c.push_back(Etiqueta(q("Valor%1").arg(i), datos[i].second, left + rotulo, top, valor, 8));
        if (derecha)
            top += 5;
    }
    c.push_back(Etiqueta(q("LabelCalificacion"), q("CALIFICACION PROFESIONAL: "), 3, top, 60, 8, true));
    c.push_back(Etiqueta(q("LabelSeccion"), q("SECCION:"), 98, top, 30, 8, true));
    c.push_back(Etiqueta(q("LabelContratacion"), q("CONTRATACION:"), 140, top, 30, 8, true));
    report::Band titulos = Banda(report::BandKind::ColumnHeader, q("Columnas"), 7);
    titulos.frame = {true, true, true, true};
    report::Band lineas = Banda(report::BandKind::Detail, q("Lineas"), 5);
    // Must be the same name under which PaginasDelRecibo adds the lines to the report's data.
    lineas.dataSet = q("SueldosD");
    // Title, field, left edge, width and alignment of each column. The columns leave 1 mm between
    // them (3 + 85 = 88, the next starts at 89) and the last ends at the right margin. The foot
    // takes the places of its three totals from index 2 onwards, so inserting or moving a column
    // here moves the totals as well.
    const std::tuple<const char *, const char *, double, double, report::Alignment> columnas[] = {
        {"CONCEPTOS", "CONCEPTO", 3, 85, report::Alignment::Left},
        {"UNIDADES", "UNIDADES", 89, 22, report::Alignment::Right},
        {"REM.C/RET.", "REM_CON_RET", 112, 25, report::Alignment::Right},
        {"REM.EXC.", "REM_EXENTAS", 138, 24, report::Alignment::Right},
        {"DESCUENTOS", "DESCUENTOS", 163, kDerecha - 163, report::Alignment::Right}};
    // The code has no title of its own: it takes the first 12 mm of the concept's column.
    lineas.elements.push_back(Dato(q("CODIGO"), 3, 0.3, 12));
    for (const auto &[titulo, campo, left, ancho, alineacion] : columnas) {
        titulos.elements.push_back(Etiqueta(q("Titulo") + q(campo), q(titulo), left, 1, ancho, 8, true));
        const bool concepto = QString::fromLatin1(campo) == q("CONCEPTO");
        // Leaves room for the code, so the concept's text starts at 15 mm and is 73 mm wide, while
        // its title keeps the full column.
        const double corrido = concepto ? 12 : 0;
        report::Element dato = Dato(q(campo), left + corrido, 0.3, ancho - corrido, {}, alineacion);
        // A concept as long as its column keeps it wraps, and its line grows to hold it.
        dato.wordWrap = dato.autoStretch = concepto;
        lineas.elements.push_back(dato);
    }
    report::Band pie = Banda(report::BandKind::PageFooter, q("Pie"), 82);
    pie.frame = {true, true, true, true};
    auto &p = pie.elements;
    // Each total under its column.
    for (int i = 0; i < 3; ++i)
        p.push_back(Etiqueta(q("Total%1").arg(i), r.totales[i], std::get<2>(columnas[2 + i]), 2,
                             std::get<3>(columnas[2 + i]), 9));
    p.push_back(Etiqueta(q("LabelTotalNeto"), q("TOTAL NETO"), 112, 8, 30, 9, true));
    p.push_back(Etiqueta(q("TotalNeto"), r.totales[3], 150, 8, kDerecha - 150, 10, true));
    p.push_back(Etiqueta(q("LabelSon"), q("Son:"), 3, 14, 10, 9, true));
    report::Element letras = Etiqueta(q("QRLabelLetras"), r.netoLetras, 14, 14, kDerecha - 14, 9);
    letras.wordWrap = true;
    // Room for a long sum to wrap: the box ends at 23 mm, above the payment data that start at 25.
    letras.height = 9;
    p.push_back(letras);
    const std::pair<const char *, QString> pago[] = {{"Forma de pago:", r.formaPago},
                                                     {"Banco de pago:", r.bancoPago},
                                                     {"Cta. Nro.:", r.cuenta},
                                                     {"Lugar y Fecha de pago:", r.lugarFecha}};
    // The payment data and the deposit of the law below them, each value as long as its column
    // keeps it on a line of its own; the month shares its line with the deposit's date.
    const auto par = [&p](const char *rotulo, const char *valor, const char *etiqueta, const QString &texto, double left,
                          double y, double ancho) {
        // Label and value are named by their prefix plus the label's text, which keeps the names
        // distinct within the band. `ancho` is the value's width alone; the value starts 38 mm
        // after `left`.
        p.push_back(Etiqueta(q(rotulo) + q(etiqueta), q(etiqueta), left, y, 38, 8, true));
        p.push_back(Etiqueta(q(valor) + q(etiqueta), texto, left + 38, y, ancho, 8));
    };
    // Four rows at 25, 30, 35 and 40; a fifth would fall on the heading of the law, fixed at 45.
    double y = 25;
    for (const auto &[etiqueta, valor] : pago) {
        par("Pago", "Valor", etiqueta, valor, 3, y, kDerecha - 41);
        y += 5;
    }
    p.push_back(Etiqueta(q("LabelLey"), q("ART. 12 LEY 17.250"), 3, 45, 60, 8, true));
    par("Ley", "LeyValor", "MES:", r.leyMes, 3, 50, 60);
    // The month's value ends at 101 mm, so the date fits beside it from 110; its own value runs
    // from 148 to the margin.
    par("Ley", "LeyValor", "FECHA DE DEPOSITO:", r.leyFecha, 110, 50, kDerecha - 148);
    par("Ley", "LeyValor", "BANCO:", r.leyBanco, 3, 55, kDerecha - 41);
    // Only the copy the caretaker signs acknowledges the payment. The text ends at 103 mm, clear
    // of the signature at 110.
    if (original) {
        report::Element texto = Etiqueta(q("QRLabelRecibi"),
                                         q("Recibi el importe neto de esta liquidación en pago de mi remuneración "
                                           "correspondiente al período indicado y duplicado de la misma conforme a "
                                           "la ley vigente."),
                                         3, 62, 100, 8);
        texto.wordWrap = true;
        texto.height = 14;
        p.push_back(texto);
    }
    report::Element firma = Etiqueta(q("QRLabelFirma"), original ? q("Firma del Empleado") : r.firmaEmpleador, 110, 64,
                                     kDerecha - 110, 8);
    firma.wordWrap = true;
    firma.height = 16;
    firma.alignment = report::Alignment::Center;
    // The upper edge of the frame serves as the line to sign on.
    firma.frame.top = true;
    p.push_back(firma);
    rep.bands = {cabecera, titulos, lineas, pie};
    return rep;
}

} // namespace

QString NetoEnLetras(double neto)
{
    // A negative net is masked before it reaches the conversion into words.
    if (neto < 0)
        return q("*******");
    TLetras letras;
    letras.Moneda = q("Pesos");
    letras.Centavos = q("ctvs.");
    letras.Numero = neto;
    // The upper case is applied to the finished text, so the currency names above can be given in
    // lower case.
    return MayusculasAcentos(letras.Texto());
}

// Reads the slip once and paginates it twice. A failed read of the lines throws ErrorRegistro from
// LineasDelRecibo, and no pages are returned.
std::vector<report::Page> PaginasDelRecibo(TDM1 &dm)
{
    const Recibo recibo = LeerRecibo(dm);
    // The values appended below follow this order of fields; changing one list means changing the
    // other.
    report::MemorySource lineas({q("CODIGO"), q("CONCEPTO"), q("UNIDADES"), q("REM_CON_RET"), q("REM_EXENTAS"), q("DESCUENTOS")});
    for (const TTipoSueldosD &l : LineasDelRecibo(dm))
        lineas.append({CodigoConcepto(l.Codigo), l.Concepto, Cifra(l.Unidades), Cifra(l.RemConRet), Cifra(l.RemExentas),
                       Cifra(l.Descuentos)});
    report::ReportData datos;
    datos.add(q("SueldosD"), &lineas);
    std::vector<report::Page> paginas;
    // The copy for the caretaker's signature comes first.
    for (const bool original : {true, false}) {
        report::Report r = Reporte(recibo, original);
        for (report::Page &pagina : Paginar(r, datos)) {
            // Numbered by the pages gathered so far, so the count runs on across the copies: with
            // two pages each, the second copy has 3 and 4.
            pagina.number = int(paginas.size()) + 1;
            paginas.push_back(std::move(pagina));
        }
    }
    return paginas;
}

void ImprimirRecibo(TDM1 &dm, QWidget *padre)
{
    if (dm.Sueldos->isEmpty())
        return;
    // The pages are built inside the operation, so an error while reading the slip arises there
    // and not in the caller.
    EjecutarOperacion([&] { VistaPrevia(PaginasDelRecibo(dm), q("Recibos de sueldo"), padre); });
}
