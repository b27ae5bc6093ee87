#pragma once

struct BandaDeBoleta;

// The breakdown memos of a slip template: a memo of texts and a memo of amounts beside it, line
// for line. A pair is filled only when both memos exist; it is cleared first. Several breakdowns
// work the slip's totals out anew from their own lines, so that the elements filled after them
// agree with the lines.

// The particular-expense statement: date, description, debit, credit and balance of each of the
// owner's current-account entries of the row's account (MemoFechaGP ... MemoSaldosGP).
void LlenarGastosParticulares(BandaDeBoleta &banda);
// The detailed breakdown MemoDetalle1 / MemoMontos1: columns, previous debt, interest, the
// particular expenses one by one, the other accounts; sets Total1, Total2, DiferenciaRedondeo and
// the words LetrasLabel anew.
void LlenarDetalle(BandaDeBoleta &banda);
// The summary MemoResumido1 / MemoMontosResumido1; sets Total1, Total2 and DiferenciaRedondeo anew.
void LlenarResumen(BandaDeBoleta &banda);
// The unpaid items MemoDeudaDetallada / MontosDeudaDetallada (and their copies); totals unchanged.
void LlenarDeudaDetallada(BandaDeBoleta &banda);
// The expense-column breakdown MemoDetalleME / MemoMontosME with its copies and the totals
// ReportSaldoME1 to ReportSaldoME8; may set Total1 and Total2 anew.
void LlenarColumnasDeExpensas(BandaDeBoleta &banda);
// The summary memos of a band named "BANDAMEMOS" (MemoD1 / MemoM1 and their copies).
void LlenarMemosDeBandaAMemos(BandaDeBoleta &banda);
