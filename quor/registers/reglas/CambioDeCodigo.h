#pragma once

#include "platform/db/storage/Error.h"

#include <QString>

#include <memory>

namespace db { class Database; }

// Why a new owner code is refused, checked before anything is written.
enum class RechazoDeCodigo {
    Ninguno,
    NoValido,   // not a whole number, or 0
    EnUso,      // an owner of any building has it
    Corto,      // below 1000 for a real building (code not 0)
};

// Reads the code typed for an owner of building `edificio` into `codigo` and says whether it may
// be used.
RechazoDeCodigo RevisarCodigoNuevo(const std::shared_ptr<db::Database> &base, const QString &texto, int edificio,
                                   qint64 &codigo);

// Gives owner `viejo` of building `edificio` the code `nuevo` wherever the code stands for the
// owner: its row, its balances, current-account entries, the networks' payments booked to it and
// the record of the entries each wrote, liquidation rows, receipts and cash rows, and the
// collection movements of its building in the ledger (incomes under the collection rubros
// "EXPENSAS", "EXPENSAS ADEUDADAS", "PUNITORIOS", "REINTEGROS", "DEPOSITOS" and "DEPOSITOS
// RIPSA"), so a voucher or cheque movement whose reference happens to be the same number keeps
// it. One transaction: false with `error`, nothing changed, on failure.
bool CambiarCodigoPropietario(const std::shared_ptr<db::Database> &base, qint64 viejo, qint64 nuevo, int edificio,
                              db::Error &error);
