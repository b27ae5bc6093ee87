#pragma once

#include <QString>
#include <QVariantList>

namespace db {

// A query (the layer's SQL, values in their storage forms) that counts the rows holding what a
// write wrote: asked when the write's commit may or may not have been stored.
struct WrittenRowQuery {
    QString sql;
    QVariantList values;
};

} // namespace db
