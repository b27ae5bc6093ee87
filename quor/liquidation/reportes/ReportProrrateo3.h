#pragma once

#include "quor/liquidation/reportes/DatosDeProrrateo.h"
#include "quor/liquidation/reportes/PaginaDeProrrateo.h"

#include "platform/report/model/Report.h"

#include <array>

// "Planilla de prorrateo" in its wide layout, for buildings with more than two named columns:
// one band per row of the table "Liquidacion", with, when coefficients are asked for, a line
// for each column the owner pays (its name, coefficient and amount), and the owner's totals on
// the last of those lines.
report::Report ReportProrrateo3(const DatosDeProrrateo &d, const OpcionesDeProrrateo &o, const PaginaDeProrrateo &pagina);

// Lays out the detail band of the wide sheet for an owner whose column amounts are `importes`:
// with `coeficientes`, line k (from 1) shows the k-th column with an amount, its top at
// 3 + 16 (k - 1) pixels; the totals go on the last line used (the first when none) and the band
// is 20 + 16 (k - 1) pixels high. Returns the number of lines.
int DisponerFilaAncha(report::Band &detalle, const std::array<double, 10> &importes, bool coeficientes);
