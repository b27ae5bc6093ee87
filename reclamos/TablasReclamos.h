#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QList>

// The claims program's own tables, kept in Quor's data folder beside Quor's tables.
db::TableLayout TablaReclamos();
db::TableLayout TablaProblemas();
db::TableLayout TablaReferencia();
db::TableLayout TablaAntecedentes();
db::TableLayout TablaComunes();
QList<db::TableLayout> TablasPropias();

// The shared tables as the claims program opens them: only the fields it uses, each with the
// width Quor stores, so that nothing Quor wrote is cut when a row is posted from here.
db::TableLayout EdificioCompartido();
db::TableLayout PropietaCompartido();
db::TableLayout ProveedoCompartido();
db::TableLayout AdminCompartido();

namespace db {
class Database;
struct Error;
} // namespace db

// Creates those of the claims program's own tables that `base` lacks, empty, all or none.
bool CrearTablasPropias(db::Database &base, db::Error *error);
