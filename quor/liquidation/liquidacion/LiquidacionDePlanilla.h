#pragma once

#include "quor/liquidation/planilla/TotalesDePlanilla.h"

#include <QString>

#include <functional>

class TDM1;

// Cents, half to even on the decimal amount: the rounding of every liquidation figure.
double R(double importe);

// The liquidation of the current sheet (`CtaEdificio`, of the building `Edificios` stands on):
// the totals routine runs, the rows of an earlier run of the same sheet (and installment) go, and
// every owner of the building, in code order, gets one row of `Liquidacion` with his shares of the
// columns, his balances, the interest of the period, the amount to pay after the building's
// rounding, his payments of the period read from the ledger and his receipt number (the building's
// last BOLETA + his position). An owner without a balance row for the sheet's account gets one
// with zero balances. `aviso` hears "Liquidando <unidad>..." for each owner.
//
// One operation: every row or none (FallaDePlanilla). Afterwards `Liquidacion` shows the sheet's
// rows and `Propietarios` the building's owners; `Saldos` and `Movimientos` are left unfiltered.
// A sheet numbered 0 is no sheet: nothing happens.
void Liquidar(TDM1 &dm, const ColumnasVisibles &columnas, const std::function<void(const QString &)> &aviso = {});

// The filter of `Liquidacion` that shows the rows of the current sheet (without its installment).
QString FiltroDeLiquidacion(TDM1 &dm);
// How a read that failed names the rows of the sheet's liquidation, one per owner.
QString LosPropietariosDeLaLiquidacion();
