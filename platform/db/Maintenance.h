#pragma once

#include "platform/db/storage/Error.h"

#include <QString>

#include <optional>

namespace db {

class Database;

// Table maintenance: rebuilding indexes, packing, empty copies and batch moves between tables.
// Tables are named by their table files ("Liquidacion.DB", a full path, any case). Every
// operation that writes is one atomic unit: inside a transaction scope it belongs to the scope,
// outside one it is committed before it returns. Failures return false (or nothing) with `error`
// filled: TableMissing, Locked when another program holds the data folder, Io.
class Maintenance
{
public:
    // Rebuilds every index of the table; on a server its answer may take an administrator's
    // while (AnswerWait::Administrative).
    static bool reindex(Database &database, const QString &table, Error *error = nullptr);

    // Gives back the room that deleted rows left in the data folder's file. It needs the folder
    // to itself, so it fails inside a transaction scope (InvalidOperation) and while another
    // program is writing (Locked).
    // On a server its answer may take an administrator's while (AnswerWait::Administrative).
    static bool pack(Database &database, const QString &table, Error *error = nullptr);

    // Makes `destination` (in `destinationDatabase`, which may be another data folder's) an empty
    // table with the fields, primary key and indexes of `source`; a destination that exists is
    // replaced.
    static bool copyStructure(Database &sourceDatabase, const QString &source, Database &destinationDatabase,
                              const QString &destination, Error *error = nullptr);

    enum class BatchMode {
        Append,       // source rows are added; a row whose key the destination holds is skipped
        Update,       // destination rows whose key is in the source take the source's values
        AppendUpdate, // both: existing keys are overwritten, new keys appended
        Copy,         // the destination becomes an exact copy (structure and rows) of the source
        Delete,       // destination rows whose key is in the source are deleted
    };

    // Moves the rows of `source` that `filter` selects (a filter text as a table takes it; empty:
    // every row) into `destination` of the same database. Fields are matched by name and rows by
    // the destination's primary key (Update, AppendUpdate and Delete need one). A row that breaks
    // a rule of the destination (a repeated key, a required field left empty) is skipped, not
    // fatal. Returns the number of destination rows added, changed or deleted.
    static std::optional<int> batchMove(Database &database, const QString &source, const QString &filter,
                                        const QString &destination, BatchMode mode, Error *error = nullptr);
};

} // namespace db
