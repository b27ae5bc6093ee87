#pragma once

#include <QString>

namespace db::PostgresSql {

// The layer's SQL (and the programs' local SQL), written for SQLite, as PostgreSQL reads it:
//   ?                      $1, $2 ... in text order
//   "Name"                 "name": names are kept in lower case on the server, so a name
//                          matches without regard to case whether it is quoted or not
//   a IS b, a IS NOT b     a IS NOT DISTINCT FROM b, a IS DISTINCT FROM b (b not NULL, TRUE...)
//   UPDATE OR IGNORE       UPDATE
//   REINDEX "t"            REINDEX TABLE "t"
// Texts in single quotes and comments are left as they are.
QString translate(const QString &sql);

// True when `sql` writes nothing (a query or a transaction control statement).
bool isReadOnly(const QString &sql);

} // namespace db::PostgresSql
