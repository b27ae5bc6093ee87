#pragma once

#include "tests/quor/liquidation/PlanillaDePrueba.h"

// The expense-sheet fixture with what a liquidation reads: owners' coefficients and balances,
// the building's interest rate and rounding, ledger payments, and a look at the rows it wrote.
class LiquidacionDePrueba : public PlanillaDePrueba
{
protected:
    // Owner `cod` of building 5 takes `valores`.
    void propietario(double cod, const Valores &valores);
    // More owners of building 5 (numbered on from the last one, unit = their number), each with
    // zero balances on accounts 0 and 1.
    void masPropietarios(int cuantos);
    // The balance row of owner `cod` in account `cuenta` takes `valores`.
    void saldo(double cod, int cuenta, const Valores &valores);
    void edificio(const Valores &valores);
    // A ledger credit of `haber` in account `cuenta` for owner `ref`.
    void pago(double ref, double haber, int periodo, int cuenta = 0, bool cerrada = false);
    // The liquidation row of owner `cod` (in the data folder, whatever the views show).
    QVariant fila(double cod, const char *campo, int planilla = 1, int cuenta = 0);
    int filas(int planilla = 1, int cuenta = 0);
    // Runs the liquidation of the current sheet.
    void liquidar();
};
