#pragma once

#include "platform/db/sql/SqlFragment.h"
#include "platform/db/storage/ColumnRule.h"
#include "platform/db/storage/TableLayout.h"

#include <QString>

namespace db {

// The condition, in SQL, under which `column` (as the statement names it: "Debe", "M.Debe") holds
// what `check`, its column's rule, keeps: a number within its range with no more decimals than
// its domain allows, as ColumnCheck::keeps reads a stored value. An empty value meets it as the
// engine meets a NULL: not at all. On SQLite a text or bytes value sorts above every number, and a
// NaN on the server too, so neither meets it.
SqlFragment keptNumber(const QString &column, const ColumnCheck &check);

// "SUM(CASE WHEN <kept> THEN column END)": the sum the engine works out of `column` of the table
// `table` lays out, counting only what every read of the column takes, so that a value stored past
// the column's rule (an older file, a hand edit), which each read takes as empty, is left out of
// the sum as it is out of each row. `qualifier` ("M") names the table in the statement when
// given. The values are bound: the caller binds them where the fragment stands in its statement.
// Whoever shows such a sum tells first what it leaves out (tellValuesNotKept).
SqlFragment keptSum(const TableLayout &table, const QString &column, const QString &qualifier = QString());

} // namespace db
