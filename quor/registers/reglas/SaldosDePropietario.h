#pragma once

#include "platform/db/storage/Error.h"

#include <memory>

namespace db { class Database; class Table; }

// The balance rows every owner has: account 0 "Expensas comunes" and account 1 "Expensas
// extraordinarias" of owner `propietario` of building `edificio`, inserted where missing with zero
// balances, today's date and no legal action. One transaction: false with `error`, nothing
// written, on failure.
bool AsegurarSaldosDePropietario(db::Table &saldos, double propietario, int edificio, db::Error &error);

// Deletes owner `propietario` as one transaction; with `conSaldos` also its balance rows and its
// current-account entries, its networks' booked payments staying booked but of no owner
// (PagosSinPropietario). False with `error`, nothing deleted, on failure.
bool BorrarPropietario(const std::shared_ptr<db::Database> &base, double propietario, bool conSaldos, db::Error &error);

// The sums of expenses, interest and charges over the balance rows that the object `saldos` shows
// (its filter), and their total. A read of them that fails throws FallaDePlanilla (NoSePudoLeer):
// no total is made of part of them.
struct TotalesDeSaldos {
    double expensas = 0, intereses = 0, gastos = 0;
    double total() const { return expensas + intereses + gastos; }
};
TotalesDeSaldos SumarSaldos(db::Table &saldos);
