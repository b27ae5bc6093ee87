#pragma once

#include "platform/db/storage/Database.h"

#include <functional>

class QObject;

namespace db {

// One user operation that writes (accepting a liquidation, applying a collection file): every
// write made through the folder's connection while the scope lives belongs to it. Unless commit()
// is reached and succeeds, the destructor rolls everything back, including the posts of every
// table object on that folder, and cancels every insert or edit that a table object began inside
// the scope and left pending, so nothing of a failed operation is posted later on its own. A scope opened while another one lives joins it: only the outermost
// commits; an inner scope that ends without commit() dooms the whole operation, and the outer
// commit() then fails.
//
// A scope that cannot begin (another program holds the write lock past the wait, the file cannot
// be written) or that SQLite ends on its own (a full disk, an I/O error) is broken: every write
// made inside it fails with the scope's error, so an operation that goes on row by row writes
// nothing, and commit() fails with that error.
//
//     db::Transaction scope(*database);
//     if (!Movimientos.post() || !Saldos.post()) return Movimientos.lastError();
//     if (!scope.commit()) return scope.error();
class Transaction
{
public:
    // Runs `work` in a scope of its own on `database` and ends the scope before it returns, so
    // that the caller tells the user what happened once the write lock is let go. `work` returns
    // false, with its error filled, to undo everything. Returns what failed: the work's error,
    // or the scope's own when it could not begin or commit; none when everything stands.
    static Error run(Database &database, const std::function<bool(Error &)> &work);

    explicit Transaction(Database &database);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // True when the scope began and has not ended (false: the database could not start it; see
    // error()).
    bool isActive() const;
    // True while any scope of this process lives, on any data folder, one that could not begin
    // too: it holds the office's write lock, so nothing may wait for the user meanwhile (no
    // window, dialog or message): the operation ends its scope, then tells. Costs a load.
    static bool anyOpen();
    // Runs `then` on `context`'s thread once no scope is open, looking again every moment
    // meanwhile; never when `context` goes first. What tells the user of a write waits so.
    static void whenNoneOpen(QObject *context, std::function<void()> then);
    // Makes the writes permanent (for an inner scope: leaves them to the outer one). False with
    // error() filled when the commit fails or the operation was doomed; everything is then undone.
    bool commit();
    const Error &error() const;
    // For an operation that writes many rows of its own and stops at its first failure: the new
    // rows it begins inside the scope (on tables without onPostError) go to a server without
    // waiting for each answer, so a row that fails there fails the operation at its next read or
    // at commit(), with the row's reason, instead of at its post. Rows the user began before the
    // scope still wait, so that a refused row keeps what was typed. SQLite answers at once anyway.
    // `send` false ends it, before a part of the operation that handles a refused row itself.
    void sendNewRowsAhead(bool send = true);

private:
    Database &m_database;
    Error m_error;
    bool m_active = false;
    bool m_done = false;
};

} // namespace db
