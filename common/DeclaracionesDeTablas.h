#pragma once

#include <QList>
#include <QStringList>

namespace db {
class Database;
struct TableLayout;
} // namespace db

// A folder made before the layouts declared what each column holds keeps in each of `tablas`
// what its layout declares now (the domain every write is checked against, whether a row must
// have it), whichever program opens the folder first. The file names ("Tabla.db") of the tables
// whose declarations could not be kept; a table the folder lacks is none of them.
QStringList DarDeclaraciones(db::Database &base, const QList<db::TableLayout> &tablas);
