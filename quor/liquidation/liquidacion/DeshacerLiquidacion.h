#pragma once

class TDM1;

// Undoes the accepted liquidation of the current sheet (`CtaEdificio`): each owner of its rows
// (of its installment) loses the current-account entry the acceptance wrote and gets back the
// balances of the entry before it (0 without one), and the sheet is current again. The vouchers,
// the fixed rows, the building's last receipt number and a prepared installment stay.
//
// Only the entry of this liquidation goes: when an owner's last entry is another one (a payment
// made since, a manual entry) or he has none, nothing is undone and FallaDePlanilla names him.
// One operation: all or nothing.
void DeshacerLiquidacion(TDM1 &dm);
