#pragma once

#include "platform/db/storage/Error.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace db {

class Database;

// Rows of one table inserted by each statement run: the engine's work for each
// run (its cursors on the table and each index, its own bookkeeping, a round
// trip to a server) is shared by that many rows.
constexpr qsizetype RowsPerInsert = 64;

// Inserts `rows` rows of the fields `fields` into `table`, RowsPerInsert rows
// by each statement run, inside the caller's transaction: `put(k, values)`
// appends the values of row k to `values` in the fields' order (storage forms,
// see FieldCodec), and `inserted(from, to, error)`, when given, is told after
// rows from to to - 1 were written; returning false (with `error` filled) stops
// the insertion. False, with `error` filled, when a statement cannot be
// prepared or run (a row refused, KeyViolation for one whose key is taken), a
// value is one its column does not admit (ColumnCheck, told with its row and
// column), or `inserted` stops it; the rows written before stay for the caller's
// transaction to undo.
bool insertRows(Database& database, const QString& table, const QStringList& fields, qsizetype rows,
    const std::function<void(qsizetype row, QVariantList& values)>& put, Error* error,
    const std::function<bool(qsizetype from, qsizetype to, Error* error)>& inserted = {});

} // namespace db
