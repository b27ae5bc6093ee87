#pragma once

#include "quor/registers/coeficientes/Padron.h"

#include <functional>

class TDM1;

// Rows of the current accounts of every owner of building `edificio` (codes above edificio x 1000
// up to edificio x 1000 + 999), of every account.
int MovimientosDelEdificio(TDM1 &dm, int edificio);

// Loads every owner's previous debt: owner r in view (from the first) takes the amount of cell
// `columna` of roster row r (decimal separator normalised, four decimals, 0 when unreadable) as one
// entry "Saldo anterior" of account 0 dated the first day of the current month (a debt of a > 0
// as EXPENSA_D, a credit as EXPENSA_H = -a, EXPENSA_S and TOTAL = a), and its balance row of
// account 0 takes SALDO_E = a, SALDO_I = 0. The building's existing current-account rows are
// deleted first; when there are some, `borrarExistentes` is asked and a No ends it, returning false
// with nothing changed. All of it or nothing: a refused write throws ErrorRegistros.
bool ImportarDeudas(TDM1 &dm, const Padron &padron, int columna, const std::function<bool()> &borrarExistentes);
