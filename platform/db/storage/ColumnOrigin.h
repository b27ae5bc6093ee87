#pragma once

#include <QString>

namespace db {

// The column of a table that a result column reads as it is stored (not worked out of it), by
// the table's and the column's names as the engine keeps them.
struct ColumnOrigin {
    QString table;
    QString column;
};

} // namespace db
