/*
 * Previews the receipt of the current claim from a second table object, ReclamosRep, opened on the
 * same database as DM2->Reclamos. Imprimir saves the pending edit, opens and filters that table,
 * fits the letterhead to the logo and shows the preview. Because the filter is set on ReclamosRep,
 * the claims table of the data module keeps its own filter and position.
 */
#include "reclamos/TFormReportConstancia.h"

#include "reclamos/Definitions.h"
#include "reclamos/TDM2.h"
#include "reclamos/TablasReclamos.h"
#include "reclamos/VistaPreviaDeReclamos.h"

#include "common/ValoresDeFiltro.h"
#include "platform/db/Table.h"
#include "platform/report/TemplateLoader.h"
#include "platform/report/data/TableSource.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>

TFormReportConstancia *FormReportConstancia = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The data set names "Admin" and "ReclamosRep" must be the ones Imprimir registers, and
// PrepararMembrete finds the logo and the five letterhead texts by their element names. Those
// texts have no left here because it is worked out for each printing.
const char *const Diseno = R"QR2(QR2 1
unit mm
report
  title = "Constancia de reclamo"
band PageHeader Membrete
  height = 26
  frame = Bottom
  element Image Logo
    width = 24
    height = 24
  element DataField Nombre
    width = 110
    height = 6
    dataSet = "Admin"
    dataField = "NOMBRE"
    fontSize = 12
    fontStyle = Bold
  element DataField Direccion
    top = 6
    width = 110
    height = 4.5
    dataSet = "Admin"
    dataField = "DIRECCION"
    fontSize = 9
  element DataField Telefono
    top = 10.5
    width = 110
    height = 4.5
    dataSet = "Admin"
    dataField = "TELEFONO"
    fontSize = 9
  element DataField Localidad
    top = 15
    width = 110
    height = 4.5
    dataSet = "Admin"
    dataField = "LOCALIDAD"
    fontSize = 9
  element DataField Comentario
    top = 19.5
    width = 110
    height = 4.5
    dataSet = "Admin"
    dataField = "COMENTARIO"
    fontSize = 9
  element Label EtiquetaHoy
    left = 140
    width = 14
    text = "Fecha: "
  element SystemData Hoy
    left = 154
    width = 36
    systemData = Date
band Title Titulo
  height = 16
  element Label Constancia
    top = 4
    width = 190
    height = 8
    text = "CONSTANCIA DE RECLAMO"
    fontSize = 14
    fontStyle = Bold
    alignment = Center
band Detail Reclamo
  height = 92
  dataSet = "ReclamosRep"
  element Label EtiquetaNumero
    width = 32
    text = "RECLAMO NRO.:"
    fontStyle = Bold
  element DataField Numero
    left = 33
    width = 40
    dataField = "NUMERO"
  element Label EtiquetaFecha
    left = 120
    width = 16
    text = "FECHA:"
    fontStyle = Bold
  element DataField Fecha
    left = 137
    width = 40
    dataField = "FECHA"
  element Label EtiquetaEdificio
    top = 7
    width = 32
    text = "EDIFICIO:"
    fontStyle = Bold
  element DataField Edificio
    left = 33
    top = 7
    width = 85
    dataField = "EDIFICIO"
  element Label EtiquetaUnidad
    left = 120
    top = 7
    width = 16
    text = "UNIDAD:"
    fontStyle = Bold
  element DataField Unidad
    left = 137
    top = 7
    width = 53
    dataField = "UNIDAD"
  element Label EtiquetaPropietario
    top = 14
    width = 32
    text = "PROPIETARIO:"
    fontStyle = Bold
  element Expression Propietario
    left = 33
    top = 14
    width = 157
    text = "([PROPIETARI]) + ' ' + [NAMEPROP] + ' Tel: ' + [TELEFONO]"
  element Label EtiquetaProveedor
    top = 21
    width = 32
    text = "PROVEEDOR:"
    fontStyle = Bold
  element Expression Proveedor
    left = 33
    top = 21
    width = 157
    text = "[PROVEEDOR] + ' Tel: ' + [TELE_PROVE]"
  element DataField Descripcion
    top = 30
    width = 190
    dataField = "DESCRIPCIO"
    fontStyle = Bold
  element DataRichText Detalle
    top = 37
    width = 190
    height = 30
    dataField = "DETALLE"
    autoStretch = true
  element Label EtiquetaEstado
    top = 70
    width = 32
    text = "ESTADO:"
    fontStyle = Bold
  element DataField Estado
    left = 33
    top = 70
    width = 40
    dataField = "ESTADO"
  element Expression Particular
    left = 120
    top = 70
    width = 70
    text = "IF([PARTICULAR], 'CARACTER: PARTICULAR', '')"
    fontStyle = Bold
  element DataField TelefonoContacto
    top = 80
    width = 40
    height = 4
    dataField = "TELEFONO"
    fontSize = 7
  element DataField Avisado
    left = 42
    top = 80
    width = 20
    height = 4
    dataField = "AVISADO"
    fontSize = 7
  element DataField Visitado
    left = 64
    top = 80
    width = 20
    height = 4
    dataField = "VISITADO"
    fontSize = 7
band PageFooter Pie
  height = 8
  element Expression Pagina
    top = 2
    width = 190
    text = "'Page ' + PAGENUMBER"
    alignment = Right
)QR2";

// 8 pixels of a screen, where the letterhead's texts start right of the logo.
constexpr double SeparacionDelLogo = 8 * 25.4 / 96;

// The letterhead: the logo named in Admin when its file can be read, the administrator's texts
// right of it, or at the left edge without it.
void PrepararMembrete(report::TemplateLoader &reporte)
{
    report::Element *logo = reporte.element(q("Logo"));
    const QString archivo = DM2->Admin->fieldByName(q("LOGO"))->asString().trimmed();
    // A blank name, a missing file and an image whose size cannot be read all end as an invalid or
    // empty size, which hides the logo on the next line. QImageReader::size() gets the size
    // without loading the whole picture.
    const QSize tamanio = archivo.isEmpty() || !QFileInfo::exists(archivo) ? QSize() : QImageReader(archivo).size();
    logo->visible = tamanio.isValid() && !tamanio.isEmpty();
    logo->text = logo->visible ? archivo : QString();
    // The height of the design is kept and the width follows the picture's proportions. At 24 mm
    // high, a logo of 300 by 100 pixels becomes 72 mm wide, and the texts start at about 74.1 mm.
    // A visible logo has a height above zero, so this cannot divide by zero.
    const double ancho = logo->visible ? logo->height * tamanio.width() / tamanio.height() : 0;
    logo->width = ancho;
    for (const char *texto : {"Nombre", "Direccion", "Telefono", "Localidad", "Comentario"})
        reporte.element(q(texto))->left = logo->visible ? ancho + SeparacionDelLogo : 0;
}

} // namespace

// The design is turned into a report once, here, and each printing starts from diseno_. The table
// only gets its name and layout; it is opened at the first printing.
TFormReportConstancia::TFormReportConstancia(QObject *parent)
    : QObject(parent), ReclamosRep(new db::Table(this)), diseno_(DisenoIncorporado(Diseno))
{
    ReclamosRep->setTableName(q("Reclamos.DB"));
    ReclamosRep->setLayout(TablaReclamos());
}

// Opened on the data module's database at its first use, and again when the data moved.
bool TFormReportConstancia::abrirReclamosRep()
{
    if (ReclamosRep->isOpen() && ReclamosRep->database() == DM2->Reclamos->database())
        return true;
    // Reached both when the table is closed and when it is open on another database, so it is
    // closed before the database is changed. If opening fails, the caller takes the message from
    // lastError().
    ReclamosRep->close();
    ReclamosRep->setDatabase(DM2->Reclamos->database());
    return ReclamosRep->open();
}

void TFormReportConstancia::Imprimir()
{
    // ReclamosRep is a separate table object, so changes still being typed into DM2->Reclamos
    // would be absent from the receipt unless posted first. When saving does not succeed, nothing
    // is printed.
    if (!GuardarReclamoEditado())
        return;
    db::Table &reclamos = *DM2->Reclamos;
    if (!abrirReclamosRep()) {
        MensajeErr(ReclamosRep->lastError().message);
        return;
    }
    // The number comes from the current record of the data module's table, so claim 1520 leaves
    // only rows with NUMERO 1520 for the receipt.
    ReclamosRep->setFilter(q("NUMERO = %1").arg(NumeroDeFiltro(reclamos.fieldByName(q("NUMERO"))->asFloat())));
    ReclamosRep->setFiltered(true);
    report::TemplateLoader reporte;
    reporte.setReport(diseno_);
    report::TableSource constancia(ReclamosRep), admin(DM2->Admin);
    reporte.data().add(q("ReclamosRep"), &constancia);
    reporte.data().add(q("Admin"), &admin);
    // Has to follow setReport, since it looks up elements of the loaded design.
    PrepararMembrete(reporte);
    // The data sources are locals passed by address and the filter is dropped just below, so this
    // call must not return before the preview is finished.
    VistaPreviaModal(reporte, q("Constancia de reclamo"), QApplication::activeWindow());
    // The table stays open without a filter, and the next printing can use it again if the
    // database is the same.
    ReclamosRep->setFilter(QString());
    ReclamosRep->setFiltered(false);
}
