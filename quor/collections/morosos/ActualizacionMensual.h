#pragma once

#include <QDate>

class TDM1;

// The accumulated interest of a balance row after one month at `tasa` per cent: `saldoI` plus
// `saldoE` x `tasa` / 100, or `saldoI` unchanged for a unit under legal action (`legales`). A
// result above 0 and under a cent is 0 (the post then rounds the rest to cents).
double InteresDelMes(double saldoE, double saldoI, double tasa, bool legales);

// The monthly interest update of the balance rows in the view of the data module's `Saldos`
// (one building and account), from the first to the last: each row that owes expenses (SALDO_E
// above 0) and was last updated before `fecha` takes `fecha` and the interest of InteresDelMes,
// and its owner's current account gets the entry "Actualización mensual" dated `fecha` with the
// row's new balances and their total. A row and its entry are written together or not at all;
// the rows done before a failure stay done, so that running the update again on the same date
// finishes the rest. FallaDePlanilla when a row cannot be written ("El registro fue modificado
// por otro usuario" when another program changed it meanwhile). `Saldos` is left on its first row.
void ActualizarSaldos(TDM1 &dm, const QDate &fecha, double tasa);
