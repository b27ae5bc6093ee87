#pragma once

#include <QString>

#include <optional>
#include <utility>

class TDM1;

// The payments name a bank account by its code and the ledger views by its number, each alone, so
// no two bank accounts may share either. Returns the bank account other than `propia` (the
// building and number the row being accepted had when its edit began; none for a new row) that
// already carries `numero` as its number or `codigo` as its code, told as
// "1000 (\"Banco Nación\", de Consorcio Uno)"; empty when there is none. A read that fails throws
// FallaDePlanilla.
QString CuentaBancariaRepetida(TDM1 &dm, int numero, const QString &codigo, const std::optional<std::pair<int, int>> &propia);
