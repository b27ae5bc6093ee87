#pragma once

#include <QString>

// The liquidation of sheet 1 of building 5 and its acceptance written as a plain SQL program on
// the database file `archivo`: one transaction, prepared statements, the same reads and writes as
// the data module's run (the totals, the earlier rows removed, balances, payments, one row per
// owner) and acceptance (vouchers, fixed rows, one entry and one balance per owner, the building
// and the sheet). Returns the seconds it took; exits on an SQLite error.
double LiquidarCrudo(const QString &archivo);
