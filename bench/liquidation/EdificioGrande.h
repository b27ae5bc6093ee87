#pragma once

class TDM1;

constexpr int Unidades = 1000;
constexpr int Edificio = 5;

// Building 5 with `Unidades` owners, ten prorated columns, interest and rounding; each owner with
// coefficients, balances on account 0 and a payment in the period; sheet 1 of account 0 with one
// line per column and a voucher on each line. Posted in one operation through the data module.
void LlenarEdificioGrande(TDM1 &dm);
