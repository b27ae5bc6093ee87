#pragma once

#include "platform/db/storage/Error.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace db {

class Database;

// A local SQL text made ready for SQLite: each table file named by a quoted path
// ("C:\Datos\CtaCte.DB") becomes its table's quoted name, and each named parameter (:NROREG)
// becomes a '?' placeholder. Texts in single quotes are left untouched.
struct LocalSqlText {
    QString sql;
    QStringList parameters; // per placeholder in order: the parameter's name, empty for a '?'
    QStringList tables;     // stored spelling of every table the text names, once each

    // Fails with TableMissing when a quoted table file has no table in the database, and with the
    // engine's error when the database could not be asked (a server that does not answer).
    static std::optional<LocalSqlText> read(Database &database, const QString &text, Error *error);
};

} // namespace db
