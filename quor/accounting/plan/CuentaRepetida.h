#pragma once

#include <QString>

#include <optional>
#include <utility>

class TDM1;

// A code names one account of the office: the ledger entry takes it for the building and the
// account at once, so no two accounts, of any building or kind, may share it. The payments name
// a bank account by its code and the ledger views by its number, so no two bank accounts may
// share a number either. Tells whether another account (other than `propia`: the building and
// number the row being accepted had when its edit began; none for a new row) already carries
// `codigo`, or, for a bank account (`bancaria`), `numero`. A read that fails throws
// FallaDePlanilla.
struct Repetida {
    QString negativa;      // the refusal to tell; empty when no other account carries them
    bool porNumero = false; // the number is the one repeated
};
Repetida CuentaRepetida(TDM1 &dm, int numero, const QString &codigo, bool bancaria,
                       const std::optional<std::pair<int, int>> &propia);
