#pragma once

#include "platform/db/sql/SqlFragment.h"
#include "platform/db/storage/Error.h"
#include "platform/db/storage/TableLayout.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace db {

class Database;

// The highest value of `column` of the table `table` lays out, among the rows `scope` selects (all
// of them when empty), that the column's domain keeps (ColumnCheck::keeps), in its stored form;
// null when there is none. A higher value the domain does not keep (a text, a fraction in a whole
// column, a number beyond its range, written past the rule) is told once with its row, as every
// read of it is, and passed over as those reads pass it over: "last number plus one" never starts
// from a value the program reads as empty, nor from one it would refuse to write. nullopt, with
// `error` filled, when the engine could not be asked.
std::optional<QVariant> highestStored(Database &database, const TableLayout &table, const QString &column,
                                      const SqlFragment &scope, Error *error);

} // namespace db
