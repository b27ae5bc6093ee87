#pragma once

struct BandaDeBoleta;

// The amounts of a slip band, worked out from the template's current `Liquidacion` row, the sheet
// and the building. Amounts are held to whole ten-thousandths: sums are taken in 64-bit
// integers, every product or quotient is rounded once, halves to even.

// The owner's debt on the building's other accounts due the same day, for the template's
// LabelOtrosSaldos (and its copies 2 and 3): on a sheet of account 0, the liquidation rows of the
// owner's other accounts due on the sheet's first date whose balance row in the template's
// `Saldos` is marked for the slip; "0.00" on any other sheet. Reads nothing and gives 0 when the
// template lacks the label. The shared tables and the template's `Saldos` are left where they
// stood. Throws std::runtime_error (Spanish message) when the rows cannot be read.
double SumarOtrosSaldos(BandaDeBoleta &banda);

// TotalBase: the row's SUBTOTAL plus `otrosSaldos`.
void CalcularBase(BandaDeBoleta &banda, double otrosSaldos);

// The due dates, the surcharge at the second date, the building's rounding of the owner's
// amounts and the collection commission: Dias, Tasa, Total1, Total2, Expensa1, Expensa2,
// DiferenciaRedondeo, TasaComision, Comision1, Comision2. A first total of 1.00 or less takes no
// commission.
void CalcularTotales(BandaDeBoleta &banda);
