#pragma once

#include "platform/report/model/Report.h"

class QWidget;
namespace db { class Table; }

// "DATOS DE JUICIOS" (TFormReportJuicios): one framed block per lawsuit of the table "Juicios".
report::Report ReporteJuicios();

// Previews the report over the lawsuits of `juicios` as filtered.
void ImprimirJuicios(db::Table &juicios, QWidget *padre);
