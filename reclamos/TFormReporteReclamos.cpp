#include "reclamos/TFormReporteReclamos.h"

#include "reclamos/TDM2.h"
#include "reclamos/VistaPreviaDeReclamos.h"

#include "platform/report/TemplateLoader.h"
#include "platform/report/data/TableSource.h"

#include <QApplication>

TFormReporteReclamos *FormReporteReclamos = nullptr;

namespace {

const char *const Diseno = R"QR2(QR2 1
unit mm
report
  title = "Reporte de reclamos"
band PageHeader Encabezado
  height = 7
  frame = Bottom
  element DataField Administracion
    width = 130
    dataSet = "Admin"
    dataField = "NOMBRE"
    fontStyle = Bold
  element SystemData Impreso
    left = 130
    width = 60
    systemData = DateTime
    fontSize = 8
    alignment = Right
band Title Titulo
  height = 12
  element Label Informe
    top = 2
    width = 190
    height = 8
    text = "INFORME DE RECLAMOS"
    fontSize = 14
    fontStyle = Bold
    alignment = Center
band ColumnHeader Columnas
  height = 6
  frame = Bottom
  element Label CabezaNumero
    left = 0
    top = 1
    width = 15
    text = "NUMERO"
    fontSize = 8
    fontStyle = Bold
  element Label CabezaFecha
    left = 16
    top = 1
    width = 17
    text = "FECHA"
    fontSize = 8
    fontStyle = Bold
  element Label CabezaUnidad
    left = 34
    top = 1
    width = 17
    text = "UNIDAD"
    fontSize = 8
    fontStyle = Bold
  element Label CabezaPropietario
    left = 52
    top = 1
    width = 37
    text = "PROPIETARIO"
    fontSize = 8
    fontStyle = Bold
  element Label CabezaGremio
    left = 90
    top = 1
    width = 29
    text = "GREMIO"
    fontSize = 8
    fontStyle = Bold
  element Label CabezaEstado
    left = 120
    top = 1
    width = 17
    text = "ESTADO"
    fontSize = 8
    fontStyle = Bold
  element Label CabezaDescripcion
    left = 138
    top = 1
    width = 51
    text = "DESCRIPCION"
    fontSize = 8
    fontStyle = Bold
band GroupHeader PorEdificio
  height = 8
  expression = "[EDIFICIO]"
  element DataField Edificio
    top = 2
    width = 190
    dataField = "EDIFICIO"
    fontStyle = Bold
band Detail Reclamo
  height = 5
  dataSet = "Reclamos"
  element DataField Numero
    left = 0
    width = 15
    height = 4.5
    dataField = "NUMERO"
    fontSize = 8
  element DataField Fecha
    left = 16
    width = 17
    height = 4.5
    dataField = "FECHA"
    fontSize = 8
  element DataField Unidad
    left = 34
    width = 17
    height = 4.5
    dataField = "UNIDAD"
    fontSize = 8
  element DataField Propietario
    left = 52
    width = 37
    height = 4.5
    dataField = "NAMEPROP"
    fontSize = 8
  element DataField Gremio
    left = 90
    width = 29
    height = 4.5
    dataField = "PROVEEDOR"
    fontSize = 8
  element DataField Estado
    left = 120
    width = 17
    height = 4.5
    dataField = "ESTADO"
    fontSize = 8
  element DataField Descripcion
    left = 138
    width = 51
    height = 4.5
    dataField = "DESCRIPCIO"
    fontSize = 8
band PageFooter Pie
  height = 7
  element Expression Pagina
    top = 2
    width = 190
    text = "'Pag. ' + PAGENUMBER"
    fontSize = 8
    alignment = Right
)QR2";

} // namespace

TFormReporteReclamos::TFormReporteReclamos(QObject *parent) : QObject(parent), diseno_(DisenoIncorporado(Diseno)) {}

void TFormReporteReclamos::Imprimir()
{
    report::TemplateLoader reporte;
    reporte.setReport(diseno_);
    report::TableSource reclamos(DM2->Reclamos), admin(DM2->Admin);
    reporte.data().add(QStringLiteral("Reclamos"), &reclamos);
    reporte.data().add(QStringLiteral("Admin"), &admin);
    VistaPreviaModal(reporte, QStringLiteral("Reporte de reclamos"), QApplication::activeWindow());
}
