#pragma once

#include "platform/report/model/Report.h"

class QWidget;
namespace db { class Table; }

// "CONSEJO DE ADMINISTRACION" (TFormReportConsejo): one line per member of the table "Consejo".
report::Report ReporteConsejo();

// Previews the report over the members of `consejo` as filtered.
void ImprimirConsejo(db::Table &consejo, QWidget *padre);
