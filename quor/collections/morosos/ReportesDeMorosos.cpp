/*
 * Builds the pages of the two debtors lists from one layout, with a Disposicion telling them
 * apart. Listar puts the bands together (heading, title, columns with their detail line, sums) and
 * hands them to PaginarTabla along with the balances table. The owner's data are not in the
 * balance row, so a callback looks the owner up and writes them into the detail line. That
 * callback finds its elements by kind, name and data field, so what Celda and Columnas set there
 * has to stay in step with it.
 */
#include "quor/collections/morosos/ReportesDeMorosos.h"

#include "quor/collections/morosos/MembreteDeMorosos.h"
#include "quor/collections/saldos/CamposDeCuenta.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/Impresion.h"
#include "quor/registers/reglas/Membrete.h"

#include <QImage>

namespace {

using report::Alignment;
using report::BandKind;
using report::Element;

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const QColor Sombra(0xF0, 0xF0, 0xF0);

// What each column shows: a field of the balance row (`campo`), or a field of its owner's row
// (`dePropietario`), which the line is given before it prints.
struct Columna {
    const char *titulo;
    // Of `campo` and `dePropietario` one is set and the other null. Celda looks at `dePropietario`
    // first, and Columnas tests `campo` for null before comparing it.
    const char *campo;
    const char *dePropietario;
    // The step to the next column; the cell itself is made 1 narrower, which leaves a gap.
    double ancho;
    bool importe;
};

// These widths add up to 96 and either set of owner columns to 94, together the 190 of the title
// lines. Resumen counts back from 190 by these widths, so a change in one has to be made up in
// another or the sums leave their columns.
const Columna Montos[] = {{"Expensas", "SALDO_E", nullptr, 24, true},
                          {"Intereses", "SALDO_I", nullptr, 24, true},
                          {"Gastos", "SALDO_G", nullptr, 22, true},
                          {"Subtotal", "Total", nullptr, 26, true}};
const Columna Propietario[] = {{"#", "PROPIETARI", nullptr, 14, false},
                               {"Unidad", nullptr, "UNIDAD", 16, false},
                               {"Nombre", nullptr, "NOMBRE", 64, false}};
// The same 94 as Propietario: the phone's 26 come out of the name (64 to 40) and the unit (16 to
// 14).
const Columna ConTelefono[] = {{"#", "PROPIETARI", nullptr, 14, false},
                               {"Unidad", nullptr, "UNIDAD", 14, false},
                               {"Nombre", nullptr, "NOMBRE", 40, false},
                               {"Teléfono", nullptr, "TELEFONO", 26, false}};

// The layout of one list; the two differ in these.
struct Disposicion {
    QString cuenta; // empty: the balance row's description
    QString edificio, periodo;
    bool telefonos = false;
};

report::Band Encabezado(TDM1 &dm, const Disposicion &d)
{
    report::Band encabezado = Banda(BandKind::PageHeader, q("PageHeaderBand1"), 26);
    // With no logo the phones list starts its letterhead 8 units in, 8 * 25.4 / 96 = 2.1 mm, and
    // the other list at the margin.
    AgregarMembrete(encabezado, LeerMembrete(*dm.Admin), d.telefonos ? 8 * UnidadDeMembrete : 0);
    encabezado.elements.push_back(Etiqueta(q("QRLabelFecha"), q("Fecha: "), 150, 0, 12, 8));
    // Starts as a label for its place and size, then turns into system data of the date kind, so
    // its own text stays empty.
    Element hoy = Etiqueta(q("QRSysDataFecha"), QString(), 162, 0, 28, 8);
    hoy.kind = report::ElementKind::SystemData;
    hoy.systemData = report::SystemDataKind::Date;
    encabezado.elements.push_back(hoy);
    return encabezado;
}

report::Band Titulo(const Disposicion &d)
{
    report::Band titulo = Banda(BandKind::Title, q("TitleBand1"), 26);
    titulo.elements.push_back(Etiqueta(q("QRLabelTitulo"), q("UNIDADES MOROSAS"), 0, 0, 190, 14, true));
    if (d.cuenta.isEmpty()) {
        Element descripcion = Dato(q("DESCRIPCIO"), 0, 8, 190);
        descripcion.font.size = 10;
        titulo.elements.push_back(descripcion);
    } else {
        titulo.elements.push_back(Etiqueta(q("QRLabelCuenta"), d.cuenta, 0, 8, 190, 10));
    }
    titulo.elements.push_back(Etiqueta(q("QRLabelEdificioRotulo"), q("Edificio:"), 0, 14, 18, 10, true));
    titulo.elements.push_back(Etiqueta(q("QRLabelEdificio"), d.edificio, 18, 14, 172, 10));
    titulo.elements.push_back(Etiqueta(q("QRLabelPeriodo"), d.periodo, 0, 20, 190, 10));
    return titulo;
}

// An owner's datum is a label named after its field; a name longer than its column wraps.
Element Celda(const Columna &c, double x)
{
    // The text is left empty here: Listar's callback reads the element's name back to know which
    // owner field to fetch into it.
    if (c.dePropietario)
        return Ajustable(Etiqueta(q(c.dePropietario), QString(), x, 0, c.ancho - 1));
    return Dato(q(c.campo), x, 0, c.ancho - 1, c.importe ? q("#0.00") : QString(), c.importe ? Alignment::Right : Alignment::Left);
}

void Columnas(report::Report &r, const Disposicion &d)
{
    report::Band encabezado = Banda(BandKind::ColumnHeader, q("ColumnHeaderBand1"), 6);
    encabezado.frame.bottom = true;
    report::Band detalle = Banda(BandKind::Detail, q("DetailBand1"), 5);
    detalle.dataSet = q("Saldos");
    // Owner columns and amounts go into one list, so that heading and detail are placed by the
    // same running `x`. With phones the amounts start at 14 + 14 + 40 + 26 = 94.
    std::vector<Columna> columnas(d.telefonos ? std::begin(ConTelefono) : std::begin(Propietario),
                                  d.telefonos ? std::end(ConTelefono) : std::end(Propietario));
    columnas.insert(columnas.end(), std::begin(Montos), std::end(Montos));
    double x = 0;
    for (const Columna &c : columnas) {
        Element titulo = Etiqueta(q("Titulo") + q(c.titulo), q(c.titulo), x, 1, c.ancho - 1, 9, true);
        titulo.alignment = c.importe ? Alignment::Right : Alignment::Left;
        encabezado.elements.push_back(titulo);
        detalle.elements.push_back(Celda(c, x));
        // A unit under legal action shows its legal text where its interest would be.
        if (c.campo && QByteArray(c.campo) == "SALDO_I")
            detalle.elements.push_back(Dato(q("TEXTO_LEGA"), x, 0, c.ancho - 1, QString(), Alignment::Right));
        x += c.ancho;
    }
    r.bands.push_back(encabezado);
    r.bands.push_back(detalle);
}

report::Band Resumen(const Disposicion &d)
{
    // The signature starts at 8 and is 30 high, so the list that carries it needs 38 of the 40;
    // the other holds just the line of sums.
    report::Band resumen = Banda(BandKind::Summary, q("SummaryBand1"), d.telefonos ? 8 : 40);
    resumen.frame.top = true;
    // Backs up from the right edge by the amounts' widths, 190 - 96 = 94, which is where Columnas
    // starts them. The "TOTAL:" label takes the 20 before that, from 74.
    double x = 190;
    for (const Columna &c : Montos)
        x -= c.ancho;
    resumen.elements.push_back(Etiqueta(q("QRLabelTotal"), q("TOTAL:"), x - 20, 1, 20, 9, true));
    for (const Columna &c : Montos) {
        // Made as a data element without a field, for its place and format, then turned into an
        // expression such as SUM(SALDO_E).
        Element suma = Dato(QString(), x, 1, c.ancho - 1, q("$ #0.00"), Alignment::Right);
        suma.kind = report::ElementKind::Expression;
        suma.name = q("Suma") + q(c.titulo);
        suma.text = q("SUM(%1)").arg(q(c.campo));
        suma.font.bold = true;
        resumen.elements.push_back(suma);
        x += c.ancho;
    }
    const QString firma = DirAplicacion + q("firma-morosos.jpg");
    // QImage is null for a missing file as well as for one it cannot decode; the element is then
    // left out.
    if (!d.telefonos && !QImage(firma).isNull()) {
        Element imagen = Etiqueta(q("QRImageFirma"), firma, 130, 8, 60);
        imagen.kind = report::ElementKind::Image;
        imagen.height = 30;
        resumen.elements.push_back(imagen);
    }
    return resumen;
}

std::vector<report::Page> Listar(TDM1 &dm, const Disposicion &d)
{
    report::Report r;
    r.name = d.telefonos ? q("TFormReportMorososTelefono") : q("TFormReportMorosos");
    r.title = q("Unidades morosas");
    r.bands.push_back(Encabezado(dm, d));
    r.bands.push_back(Titulo(d));
    Columnas(r, d);
    r.bands.push_back(Resumen(d));
    db::Table &saldos = *dm.Saldos;
    db::Table &propietarios = *dm.PropietariosLookup;
    // The window's grid keeps showing its row while the list walks every row of the table.
    const ControlesQuietos quietos(saldos);
    int linea = 0;
    return PaginarTabla(r, saldos, [&](report::Band &banda, bool &) {
        if (banda.kind != BandKind::Detail)
            return;
        // An owner code that is not found leaves the owner's cells blank, while the balances of
        // the line are untouched.
        const bool hay = propietarios.locate(q("COD"), {Valor(saldos, "PROPIETARI")});
        const bool legales = saldos.fieldByName(q("LEGALES"))->asBoolean();
        // Text and visibility are set anew for each line, so nothing of the line before carries
        // over. With LEGALES true, TEXTO_LEGA gets true == true and shows, while SALDO_I gets true
        // == false and hides; with it false the two swap.
        for (Element &e : banda.elements) {
            if (e.kind == report::ElementKind::Label)
                e.text = hay ? propietarios.fieldByName(e.name)->asString() : QString();
            else if (e.dataField == q("SALDO_I") || e.dataField == q("TEXTO_LEGA"))
                e.visible = legales == (e.dataField == q("TEXTO_LEGA"));
        }
        if (!d.telefonos)
            banda.color = linea++ % 2 == 0 ? Sombra : QColor(Qt::white);
    });
}

} // namespace

std::vector<report::Page> TFormReportMorosos::Paginas(TDM1 &dm) const
{
    return Listar(dm, {QRLabelCuenta, QRLabelEdificio, QRLabelPeriodo, false});
}

std::vector<report::Page> TFormReportMorososTelefono::Paginas(TDM1 &dm) const
{
    // The empty account name is what makes Titulo bind its second line to DESCRIPCIO.
    return Listar(dm, {QString(), QRLabelEdificio, QRLabelPeriodo, true});
}

QString PeriodoDeMorosos(const QDate &fecha)
{
    return q("Período: ") + NombreMes(fecha) + QLatin1Char(' ') + AnioTexto(fecha);
}
