#pragma once

#include "platform/report/model/Page.h"
#include "platform/report/model/Report.h"
#include "quor/registers/reglas/Membrete.h"

#include <QString>

#include <vector>

class QWidget;
class TDM1;

namespace db { class Table; }


// The register reports, built on the report model; each names its table "Edificios" or
// "Propietarios" (the supplier list "Proveedores"). `edificio` is the text of the label "EDIFICIO:".
report::Report ReporteDeEdificios(const Membrete &membrete);                           // "Listado de edificios"
report::Report ReporteDeCoeficientes(const Membrete &membrete, const QString &edificio); // coefficients, landscape
report::Report ReporteDeTelefonos(const Membrete &membrete, const QString &edificio);   // phones, landscape
// The supplier list, landscape, "Listado de Proveedores"; its table is "Proveedores".
report::Report ReporteDeProveedores(const Membrete &membrete);
report::Report ReporteDeFirmas(const Membrete &membrete, const QString &titulo, const QString &edificio);
// The framed signature list with the band height the caller chose (millimetres).
report::Report ReporteDeFirmasEnCuadros(const Membrete &membrete, const QString &edificio, double altoBanda);

// Runs `reporte` over `tabla` (as filtered) with its rows shaded and collects its pages: in the
// buildings list and the coefficient list the first row is shaded, in the others the first row is
// white; the owner lists start counting again at each column header. The table keeps its current
// row. Returns the pages; rows that could not all be read give none (Paginar throws).
std::vector<report::Page> PaginasDeRegistro(report::Report &reporte, db::Table &tabla);
// The same, previewed modally, or why the report could not be laid out whole told instead.
// Returns the number of pages (0 then).
int PrevisualizarRegistro(report::Report reporte, db::Table &tabla, QWidget *parent = nullptr);
