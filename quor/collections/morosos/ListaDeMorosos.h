#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace db { class Database; }

// Which balance a listed owner must owe more than the minimum in; Todos lists every balance row.
enum class SaldoDeudor { Expensas, Intereses, Gastos, Todos };

// The filter of the balance rows of building `edificio` and account `cuenta` that owe more than
// `minimo` in `saldo` (every row of the account with Todos). The minimum is written as a number,
// never as typed text, so nothing but an amount can reach the filter.
QString FiltroDeMorosos(int edificio, int cuenta, SaldoDeudor saldo, double minimo);

// An account of a building as the debtors window offers it.
struct CuentaDeMorosos {
    int numero = 0;
    QString nombre;
};

// The accounts of building `edificio` in the order of the accounts table, the first row of each
// number only. Empty when the building has none; a read of the table that fails throws
// FallaDePlanilla (NoSePudoLeer), never an empty list.
QList<CuentaDeMorosos> CuentasDeMorosos(const std::shared_ptr<db::Database> &base, int edificio);
