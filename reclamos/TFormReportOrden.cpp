/*
 * Previews the work order of the current claim by narrowing DM2->Reclamos itself to that one
 * record. Imprimir saves the pending edit, remembers the claim's number and the filter text,
 * prints, then puts the filter back and looks the claim up again. There is no table of its own
 * here, so whatever else reads DM2->Reclamos sees a single claim while the preview is open.
 */
#include "reclamos/TFormReportOrden.h"

#include "reclamos/Definitions.h"
#include "reclamos/TDM2.h"
#include "reclamos/VistaPreviaDeReclamos.h"

#include "common/ValoresDeFiltro.h"
#include "platform/db/Table.h"
#include "platform/report/TemplateLoader.h"
#include "platform/report/data/TableSource.h"

#include <QApplication>

TFormReportOrden *FormReportOrden = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Half a sheet of A4, across: the order goes to the supplier folded once.
const char *const Diseno = R"QR2(QR2 1
unit mm
report
  title = "Orden de Trabajo"
page
  paper = Custom
  width = 210
  height = 148
  marginTop = 8
  marginBottom = 8
band Title Administracion
  height = 22
  element DataField Nombre
    width = 190
    height = 8
    dataSet = "Admin"
    dataField = "NOMBRE"
    fontSize = 16
    fontStyle = Bold
  element DataField Direccion
    top = 8
    width = 120
    height = 4.5
    dataSet = "Admin"
    dataField = "DIRECCION"
    fontSize = 9
  element DataField Telefono
    top = 12.5
    width = 120
    height = 4.5
    dataSet = "Admin"
    dataField = "TELEFONO"
    fontSize = 9
  element DataField Comentario
    top = 17
    width = 120
    height = 4.5
    dataSet = "Admin"
    dataField = "COMENTARIO"
    fontSize = 9
band Detail Orden
  height = 44
  dataSet = "Reclamos"
  element Label Titulo
    width = 110
    height = 8
    text = "ORDEN DE TRABAJO"
    fontSize = 14
    fontStyle = Bold
  element Label EtiquetaNumero
    left = 120
    width = 10
    height = 8
    text = "Nº:"
    fontSize = 12
  element DataField Numero
    left = 131
    width = 25
    height = 8
    dataField = "NUMERO"
    fontSize = 12
    fontStyle = Bold
  element Label EtiquetaFecha
    left = 158
    width = 14
    height = 8
    text = "FECHA:"
  element SystemData Fecha
    left = 172
    width = 18
    height = 8
    systemData = Date
  element Label EtiquetaEdificio
    top = 11
    width = 40
    text = "EDIFICIO:"
    fontStyle = Bold
  element DataField Edificio
    left = 41
    top = 11
    width = 80
    dataField = "EDIFICIO"
  element Label EtiquetaUnidad
    left = 124
    top = 11
    width = 16
    text = "UNIDAD:"
    fontStyle = Bold
  element DataField Unidad
    left = 141
    top = 11
    width = 49
    dataField = "UNIDAD"
  element Label EtiquetaPropietario
    top = 17
    width = 40
    text = "PROPIETARIO:"
    fontStyle = Bold
  element DataField Propietario
    left = 41
    top = 17
    width = 149
    dataField = "NAMEPROP"
  element Label EtiquetaProveedor
    top = 23
    width = 40
    text = "TAREA A CARGO DE:"
    fontStyle = Bold
  element DataField Proveedor
    left = 41
    top = 23
    width = 149
    dataField = "PROVEEDOR"
  element Expression Particular
    top = 30
    width = 80
    text = "IF([PARTICULAR], 'CARACTER: PARTICULAR', '')"
    fontStyle = Bold
  element Label Observaciones
    top = 38
    width = 60
    text = "OBSERVACIONES:"
    fontStyle = Bold
band PageFooter Conformidad
  height = 50
  element DataRichText Obser1
    width = 190
    height = 22
    dataSet = "Reclamos"
    dataField = "OBSER1"
  element Label EtiquetaConformidad
    top = 24
    width = 90
    text = "CONFORMIDAD CON EL TRABAJO"
    fontStyle = Bold
  element Shape CajaConformidad
    top = 29
    width = 90
    height = 14
  element Label Aclaracion
    top = 44
    width = 90
    text = "Firma y aclaración"
    fontSize = 8
    alignment = Center
  element Label EtiquetaAdministracion
    left = 100
    top = 24
    width = 90
    text = "FIRMA ADMINISTRACION"
    fontStyle = Bold
  element Shape CajaAdministracion
    left = 100
    top = 29
    width = 90
    height = 14
)QR2";

} // namespace

// The design is read once and kept in diseno_ for every later order.
TFormReportOrden::TFormReportOrden(QObject *parent) : QObject(parent), diseno_(DisenoIncorporado(Diseno)) {}

void TFormReportOrden::Imprimir()
{
    // The edit is posted before the filter changes and first() move the table off the record. A
    // failure leaves here with the filter still untouched.
    if (!GuardarReclamoEditado())
        return;
    db::Table &reclamos = *DM2->Reclamos;
    // Kept as a value because the current record changes below; it serves both to narrow the table
    // and to find the claim again at the end.
    const double numero = reclamos.fieldByName(q("NUMERO"))->asFloat();
    const QString filtro = reclamos.filter();
    // Filtering is off while the text is replaced, so the new condition takes effect in one step
    // when it is switched on.
    reclamos.setFiltered(false);
    reclamos.setFilter(q("NUMERO = %1").arg(NumeroDeFiltro(numero)));
    reclamos.setFiltered(true);
    reclamos.first();

    report::TemplateLoader reporte;
    reporte.setReport(diseno_);
    report::TableSource orden(&reclamos), admin(DM2->Admin);
    // "Reclamos" and "Admin" are the names the design uses in its dataSet entries; a change to
    // either must be made in both places.
    reporte.data().add(q("Reclamos"), &orden);
    reporte.data().add(q("Admin"), &admin);
    // The lines below widen the table again and the data sources are locals, so this call has to
    // last as long as the preview does.
    VistaPreviaModal(reporte, q("Orden de Trabajo"), QApplication::activeWindow());

    reclamos.setFiltered(false);
    // Puts back the text saved before printing, again with filtering off during the change.
    reclamos.setFilter(filtro);
    reclamos.setFiltered(true);
    reclamos.first();
    reclamos.refresh();
    // The steps above leave the table at its first record. With claims 10, 11 and 12 listed and an
    // order printed for 12, first() goes to 10 and this returns to 12.
    reclamos.locate(q("NUMERO"), {numero});
}
