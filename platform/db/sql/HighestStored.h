#pragma once

#include "platform/db/sql/SqlFragment.h"
#include "platform/db/storage/Error.h"
#include "platform/db/storage/TableLayout.h"

#include <QString>
#include <QVariant>

#include <memory>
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

// highestStored over many scopes of one form, as a writer that numbers the rows of many accounts
// asks it: the column's rule and the statement are made once, and each reading binds its
// scope's values (`scope` stands one "?" for each).
class HighestStoredQuery
{
public:
    HighestStoredQuery(Database &database, const TableLayout &table, const QString &column, const QString &scope);
    ~HighestStoredQuery();
    HighestStoredQuery(const HighestStoredQuery &) = delete;
    HighestStoredQuery &operator=(const HighestStoredQuery &) = delete;

    // As highestStored over the rows the scope selects with `values` bound.
    std::optional<QVariant> read(const QVariantList &values, Error *error);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace db
