#pragma once

#include <QDate>

class TDM1;
class TDiccio;

// The late interest of a letter: the whole days from the due date `vence` to the date chosen
// `elegida`, at the building's monthly `tasa` per cent spread over 30 days, on the expense balance
// `saldoE`. 0 when the date chosen comes before the due date, and without a due date (a building
// and account with no liquidated sheet have nothing overdue to charge for).
double Punitorios(const QDate &vence, const QDate &elegida, double tasa, double saldoE);

// The first due date of the last liquidated sheet of building `edificio` and account `cuenta`;
// no date when there is none.
QDate VencimientoLiquidado(TDM1 &dm, int edificio, int cuenta);

// Empties `diccio` and fills it for the letter of the balance row `Saldos` stands on, with
// `Propietarios` and `Edificios` placed on its owner and building: every field of the
// administrator's, balance, owner and building rows (ADMIN.NOMBRE, SALDOS.SALDO_E, ...), then
// VENCIMIENTO (`elegida`), PUNITORIOS, FECHA_VENCIDA, TOTAL (the three balances and the late
// interest) and TOTAL_LETRAS (that total in words, cents as "cvos.").
void LlenarDiccionario(TDiccio &diccio, TDM1 &dm, const QDate &elegida);
