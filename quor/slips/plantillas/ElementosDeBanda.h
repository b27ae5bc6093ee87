#pragma once

struct BandaDeBoleta;

// The plain elements of a slip band: amounts, dates, words, notes and the receipt number, each
// filled when the template has it with the amounts as they stand when its step runs.

// TotalLabel (the base total), LetrasLabel (its words when above 0) and LetrasRedondeoLabel (the
// words of the row's REDONDEO when above 0).
void LlenarTotalYLetras(BandaDeBoleta &banda);
// LabelComision / LabelComision2 ("*****" without commission) and LabelRedondeo, 2, 3.
void LlenarComisionYRedondeo(BandaDeBoleta &banda);
// ReportSaldo1 to ReportSaldo8 and ReportVence2 to ReportVence4 ("*****" at the second date when
// the two due dates are one).
void LlenarSaldos(BandaDeBoleta &banda);
// MemoLegales (the legal note of the owner's balance row), RTBancoNOTAS (white on a unit under
// legal action, so the bank notes vanish) and ReportLabelPeriodo.
void LlenarLegalesYPeriodo(BandaDeBoleta &banda);
// LabelTotalVence3 / LabelTotalVence32: the base total raised to eight days past the second due
// date and rounded by the building; empty when the due dates are one or the base is not above 0.
void LlenarTercerVencimiento(BandaDeBoleta &banda);
// LabelTotal1 to LabelTotal8: the first and second due totals.
void LlenarTotales(BandaDeBoleta &banda);
// ReciboNro ("Nº: 0012 - 00000345") with its copies, and LabelReciboNro to LabelReciboNro4.
void LlenarRecibo(BandaDeBoleta &banda);
