#pragma once

#include <QString>
#include <QVariantList>

namespace db {

// A piece of SQL with its bound values.
struct SqlFragment {
    QString sql;
    QVariantList values;

    bool isEmpty() const { return sql.isEmpty(); }
    // `this AND other`, either of them possibly empty (no condition).
    SqlFragment operator&&(const SqlFragment &other) const;
};

} // namespace db
