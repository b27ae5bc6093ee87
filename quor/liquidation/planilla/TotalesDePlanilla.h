#pragma once

#include <array>

class TDM1;

// The columns of a sheet that are shown (prorated columns of the building), 1 to 10 at 0 to 9.
using ColumnasVisibles = std::array<bool, 10>;

// The columns of the building `Edificios` stands on that are prorated: named and not fixed.
ColumnasVisibles ColumnasDelEdificio(const TDM1 &dm);

// The totals routine of the current sheet (`CtaEdificio`) over its lines (`Planillas`): each
// subtotal line gets the sum of the lines of its run since the previous subtotal, the sheet gets
// its column totals and TOTAL, and, unless the amounts to prorate are typed by hand, those
// amounts. Sums are whole ten-thousandths, so 0.1 + 0.2 is 0.30; subtotal lines never count in
// any sum. Columns not shown get no subtotal, keep their total and prorate nothing. One operation:
// all of it is written or none (FallaDePlanilla). The current line stays current.
void CalcularTotales(TDM1 &dm, const ColumnasVisibles &columnas);
