#pragma once

#include "platform/report/model/Page.h"
#include "platform/report/render/ReportRunner.h"

#include <QString>

#include <vector>

class QWidget;
namespace db { class Table; }
namespace report { class TemplateLoader; }

// Built-in reports of the registers: laid out into pages, shown in the preview or written as PDF.

// The pages of `reporte` over `datos`; `alImprimirBanda` may change each band before it prints.
// A run that had to stop (a row that could not be read, a band that could not be filled) gives no
// page: it throws FallaDePlanilla saying why (InformeIncompleto), as the pages laid out until then
// would be shown, printed or exported as the whole report.
std::vector<report::Page> Paginar(report::Report &reporte, const report::ReportData &datos,
                                  report::ReportRunner::BandHandler alImprimirBanda = {});

// The pages of `reporte` whose detail bands read `tabla` as filtered, as Paginar gives them. The
// table's current row is kept, whatever the run: a window that shows the table stays on the row
// the user was on.
std::vector<report::Page> PaginarTabla(report::Report &reporte, db::Table &tabla,
                                       report::ReportRunner::BandHandler alImprimirBanda = {});

// Shows `paginas` in the preview, maximised and not modal; the preview frees itself on closing.
void VistaPrevia(std::vector<report::Page> paginas, const QString &titulo, QWidget *padre = nullptr);
// Lays the loaded `plantilla` out and shows it as VistaPrevia does, under the template's own title
// or `titulo` when it has none. A run that had to stop is told and shows nothing: false.
bool VistaPreviaDePlantilla(report::TemplateLoader &plantilla, const QString &titulo, QWidget *padre = nullptr);

// A band of a built-in report, `alto` millimetres high.
report::Band Banda(report::BandKind tipo, const QString &nombre, double alto);

// A label of a built-in report at (left, top) millimetres, `ancho` wide.
report::Element Etiqueta(const QString &nombre, const QString &texto, double left, double top, double ancho,
                         double tamano = 9, bool negrita = false);
// `e` wraps at its width and grows downwards with its text, so a long name prints whole.
report::Element Ajustable(report::Element e);
// A value the report itself gives (the date and time, the page number), right-aligned.
report::Element DatoDelSistema(const QString &nombre, report::SystemDataKind dato, double left, double top, double ancho,
                               double tamano = 9);
// A data field of the band's table.
report::Element Dato(const QString &campo, double left, double top, double ancho, const QString &mascara = {},
                     report::Alignment alineacion = report::Alignment::Left);
