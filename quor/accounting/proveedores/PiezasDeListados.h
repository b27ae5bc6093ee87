#pragma once

#include "platform/report/model/Page.h"
#include "platform/report/model/Report.h"

#include <QString>

#include <vector>

namespace db { class Table; }

// What the suppliers' list reports share: the title in bold with the date and time of printing
// across the top, a "Total:" summary, the administrator's name at the foot, and rows shaded
// alternately from white at the start and at each column header.

report::Band EncabezadoConFechaYHora(const QString &titulo);
// "Total:" and `expresion` ("SUM(IMPORTE)") under `mascara`, right aligned, at the right edge.
report::Band TotalDelListado(const QString &expresion, const QString &mascara);
report::Band PieDelAdministrador(const QString &administrador);
std::vector<report::Page> PaginarSombreado(report::Report &reporte, db::Table &tabla);
