#pragma once

#include "platform/db/Table.h"

#include <functional>
#include <memory>

namespace db { class Transaction; }

// A table object of its own over a table of the data folder, opened filtered and in the order of
// `indice`, for code that reads or writes rows without moving, filtering or re-indexing the data
// module's shared object of the same table (which other windows may be showing).
class CursorPropio
{
public:
    CursorPropio(const std::shared_ptr<db::Database> &base, const QString &archivo, const QString &filtro,
                 const QString &indice = QString());

    // True when the table opened with the filter and the index.
    bool abierto() const { return abierto_; }
    db::Table &tabla() { return tabla_; }

private:
    db::Table tabla_;
    bool abierto_ = false;
};

// Runs `escribir` on a cursor of its own over the rows of `tabla`'s table that `filtro` selects
// (standing on the first), as one transaction: true when everything was written and committed;
// false with `error` filled, and nothing written, when the transaction cannot begin (`escribir`
// is then not run), when `escribir` fails (with the cursor's error) or when the commit does.
bool EscribirEnCursorPropio(db::Table &tabla, const QString &filtro, const std::function<bool(db::Table &)> &escribir,
                            db::Error &error);

// Ends the write of one transaction scope: the scope commits when `escrito`; otherwise `tabla`'s
// edit is cancelled and `error` takes its reason (or the commit's), the scope then rolling back.
bool TerminarEscritura(bool escrito, db::Table &tabla, db::Transaction &alcance, db::Error &error);

// Deletes every row of the table object's view; false, with the table's error, when one cannot be.
bool BorrarTodas(db::Table &tabla);
