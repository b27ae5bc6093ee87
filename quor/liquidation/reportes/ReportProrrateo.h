#pragma once

#include "quor/liquidation/reportes/DatosDeProrrateo.h"
#include "quor/liquidation/reportes/PaginaDeProrrateo.h"

#include "platform/report/model/Report.h"

// "Planilla de prorrateo" in its narrow layout, for buildings with at most two named columns:
// one line per row of the table "Liquidacion" with the owner, his payments and coefficients
// when asked for, the two columns, the expensa, the previous balance, the interest, the
// particular charges, the subtotal and the amount to pay, and their totals. The columns are
// spread over the width of `pagina`.
report::Report ReportProrrateo(const DatosDeProrrateo &d, const OpcionesDeProrrateo &o, const PaginaDeProrrateo &pagina);
