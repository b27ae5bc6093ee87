#pragma once

#include "quor/liquidation/reportes/DatosDeProrrateo.h"
#include "quor/liquidation/reportes/PaginaDeProrrateo.h"

#include "platform/report/model/Report.h"

// "Planilla de control de gastos": the collection sheet of a liquidation, one row per row of
// the table "Liquidacion" with the owner, his unit and the amount to pay (the rounded one when
// the building rounds, the subtotal otherwise), and boxes to fill in by hand what he paid, when,
// and what he still owes.
report::Report ReportControlPagos(const DatosDeProrrateo &d, const PaginaDeProrrateo &pagina);
