/*
 * Previews the list of claims, grouped by building, from the rows DM2->Reclamos offers at that
 * moment. Imprimir sets no filter and no order of its own, so the caller decides what is listed by
 * the state in which it leaves that table.
 */
#include "reclamos/TFormReporteReclamos.h"

#include "reclamos/TDM2.h"
#include "reclamos/VistaPreviaDeReclamos.h"

#include "platform/report/TemplateLoader.h"
#include "platform/report/data/TableSource.h"

#include <QApplication>

TFormReporteReclamos *FormReporteReclamos = nullptr;

namespace {

// Headings and detail fields are separate elements that line up only because they repeat the same
// left and width, so a column must be changed in both bands. Each column starts 1 mm after the one
// before: UNIDAD runs from 31 to 52 and PROPIETARIO starts at 53, up to DESCRIPCION, which ends at
// 135 + 55 = 190, the width of the title. The GREMIO column prints the PROVEEDOR field. The group
// on EDIFICIO does no sorting, so the order of the rows is the table's.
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
    top = 1
    width = 13
    text = "NUMERO"
    fontSize = 8
    fontStyle = Bold
  element Label CabezaFecha
    left = 14
    top = 1
    width = 16
    text = "FECHA"
    fontSize = 8
    fontStyle = Bold
  element Label CabezaUnidad
    left = 31
    top = 1
    width = 21
    text = "UNIDAD"
    fontSize = 8
    fontStyle = Bold
  element Label CabezaPropietario
    left = 53
    top = 1
    width = 35
    text = "PROPIETARIO"
    fontSize = 8
    fontStyle = Bold
  element Label CabezaGremio
    left = 89
    top = 1
    width = 28
    text = "GREMIO"
    fontSize = 8
    fontStyle = Bold
  element Label CabezaEstado
    left = 118
    top = 1
    width = 16
    text = "ESTADO"
    fontSize = 8
    fontStyle = Bold
  element Label CabezaDescripcion
    left = 135
    top = 1
    width = 55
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
    width = 13
    height = 4.5
    dataField = "NUMERO"
    fontSize = 8
  element DataField Fecha
    left = 14
    width = 16
    height = 4.5
    dataField = "FECHA"
    fontSize = 8
  element DataField Unidad
    left = 31
    width = 21
    height = 4.5
    dataField = "UNIDAD"
    fontSize = 8
    wordWrap = true
    autoStretch = true
  element DataField Propietario
    left = 53
    width = 35
    height = 4.5
    dataField = "NAMEPROP"
    fontSize = 8
    wordWrap = true
    autoStretch = true
  element DataField Gremio
    left = 89
    width = 28
    height = 4.5
    dataField = "PROVEEDOR"
    fontSize = 8
    wordWrap = true
    autoStretch = true
  element DataField Estado
    left = 118
    width = 16
    height = 4.5
    dataField = "ESTADO"
    fontSize = 8
  element DataField Descripcion
    left = 135
    width = 55
    height = 4.5
    dataField = "DESCRIPCIO"
    fontSize = 8
    wordWrap = true
    autoStretch = true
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

// Reads the design once; each call of Imprimir loads it into a new TemplateLoader.
TFormReporteReclamos::TFormReporteReclamos(QObject *parent) : QObject(parent), diseno_(DisenoIncorporado(Diseno)) {}

void TFormReporteReclamos::Imprimir()
{
    report::TemplateLoader reporte;
    reporte.setReport(diseno_);
    report::TableSource reclamos(DM2->Reclamos), admin(DM2->Admin);
    // The names must match the dataSet entries of the design: "Reclamos" feeds the detail band and
    // "Admin" the name in the page header.
    reporte.data().add(QStringLiteral("Reclamos"), &reclamos);
    reporte.data().add(QStringLiteral("Admin"), &admin);
    // Both data sources are locals passed by address, so the preview must be over when this call
    // returns.
    VistaPreviaModal(reporte, QStringLiteral("Reporte de reclamos"), QApplication::activeWindow());
}
