#pragma once

#include <QString>

class TDM1;

// What marking the vouchers in view came to: how many and the sum of their amounts.
struct MarcaDeGastos {
    int marcados = 0;
    double total = 0;
};

// Every voucher of the `Gastos` view gets MARCADO := `marcar`; one operation, all or none
// (FallaDePlanilla). The count and total are of the vouchers marked (0 when unmarking).
MarcaDeGastos MarcarGastos(TDM1 &dm, bool marcar);
// The sum of IMPORTE of the marked vouchers of the `Gastos` view, in whole ten-thousandths. A read
// that fails throws FallaDePlanilla rather than give the sum of part of them.
double TotalMarcado(TDM1 &dm);
// The current voucher's MARCADO toggled and posted.
void AlternarMarca(TDM1 &dm);
// The current voucher leaves the list for good: LIQUIDADO := true, posted.
void NoMostrarGasto(TDM1 &dm);

// The message after marking all: "No se marcaron registros.", "Se marcó un solo registro." or
// "Se marcaron n registros.".
QString MensajeDeMarcado(int marcados);
// An amount as the window's total shows it: "$ 1,234.50".
QString TotalDeGastos(double total);
