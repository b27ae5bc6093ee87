#pragma once

#include "quor/foundation/datos/ExportacionXLS.h"

#include "platform/db/storage/Error.h"

#include <QString>

#include <memory>

namespace db { class Database; class Table; }
class TDM1;

// The data module's operations on whole tables, named by their file ("Edificio.DB").

// The data folder's connection of `dm`, or a connection of its own when the module has none
// (the maintenance window also works while the tables could not be opened). Null when the data
// folder holds no database.
std::shared_ptr<db::Database> BaseDeMantenimiento(TDM1 &dm);

// Rebuilds every index of the table. False, with `error` filled, when it cannot.
bool ReindexarTabla(db::Database &base, const QString &archivo, db::Error &error);

// Packs the table with every table of `dm` closed, and opens them again afterwards whatever the
// pack gave: the program is never left without its tables by a failed pack.
bool CompactarTabla(TDM1 &dm, const QString &archivo, db::Error &error);

