#pragma once

#include <QVariantList>

namespace db {

// One row as a cursor holds it: its rowid and its values in storage form: the columns the object
// reads (its fields, then index fields it does not declare), then its calculated and lookup
// fields (empty until Table::Private::calculated() fills them).
struct Record {
    qint64 rowId = -1;
    QVariantList values;
};

} // namespace db
