#pragma once

#include "platform/db/storage/Error.h"
#include "platform/db/storage/TableLayout.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

namespace db {

class WrittenColumns;

// One data folder as one database: the SQLite file "quor.sqlite" inside the folder, or the database
// on a PostgreSQL server that the server resolver names for the folder (ServerAddress.h). Every
// table file of the system ("Edificio.DB", "C:\Datos\ctacte.db") is a table of that database named
// after the file without folder and extension, found without regard to case.
//
// A process keeps one connection per data folder: open() hands the same object to every table
// object, query and operation on that folder, so one transaction scope covers all of them and a
// post through one object is at once visible to the others.
//
// Error policy (the whole layer): calls return bool or a result and fill a db::Error; nothing is
// thrown. Statements always bind their values; identifiers are always quoted.
class Database : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *FileName = "quor.sqlite";

    // The connection for `folder`, opened (the file created when missing) on first use and shared
    // while anyone holds it. Null with `error` filled (Io, Locked) when the file cannot be opened.
    static std::shared_ptr<Database> open(const QString &folder, Error *error = nullptr);

    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QString folder() const;
    QString filePath() const;
    // The SQLite file's own connection, for what only SQLite does; null on a server.
    sqlite3 *handle() const;

    // --- Journal --------------------------------------------------------------------------------

    // How commits reach the file. On a local disk the write-ahead log ("WAL"): readers never block
    // writers, and a long query of one program does not make another's post wait. On a network
    // file system (NFS, SMB/CIFS...) the log's shared memory cannot be shared between computers,
    // so the rollback journal ("DELETE") stays, and a reader holds off writers while it reads.
    QString journalMode() const;
    // The same for the user, in Spanish (for a status bar tip or the engine set-up).
    QString journalDescription() const;
    // True when the tables are on a server, whose rows each cross the network.
    bool reachedOverNetwork() const;
    // True when `fileSystemType` (statfs's f_type) is a network file system.
    static bool isNetworkFileSystem(qint64 fileSystemType);
    // How long a write waits for another program's write lock before it fails (Locked).
    void setBusyTimeout(int milliseconds);
    // A second connection to the same file that only reads and sees committed data: a long
    // result read a window at a time through it holds no lock that a writer waits for, and
    // keeps no snapshot on the folder's own connection. Null when the file cannot be opened.
    std::unique_ptr<Database> openReader(Error *error = nullptr) const;

    // --- Tables -------------------------------------------------------------------------------

    // "C:\Datos\CtaCte.DB", "ctacte.db", "CtaCte" -> "CtaCte": the table name a file stands for.
    static QString tableNameOf(const QString &fileName);
    // `name` as an SQL identifier in double quotes (inner quotes doubled).
    static QString quoted(const QString &name);
    // `names` quoted and joined by ", ", each followed by `suffix` (" COLLATE ESPANOL").
    static QString quotedList(const QStringList &names, const QString &suffix = QString());

    // The stored spelling of the table a file name stands for; empty when there is none.
    QString findTable(const QString &fileName) const;
    bool tableExists(const QString &fileName) const;
    bool hasField(const QString &fileName, const QString &fieldName) const;
    QStringList tableNames() const;

    // Creates the table with its primary key and secondary indexes when it is missing and keeps
    // the layout in the database, so a table can later be opened by name alone. An existing table
    // is left as it is (true). False with `error` filled when creation fails.
    bool createTable(const TableLayout &layout, Error *error = nullptr);
    // Builds the secondary indexes of `layout` that its existing table lacks or keeps over other
    // fields, so that a folder made by an older program gets the indexes the program declares now.
    // Takes the write lock only when there is an index to build; a missing table is created.
    bool updateIndexes(const TableLayout &layout, Error *error = nullptr);
    // Keeps in an existing table's layout what `layout` declares of each of its fields (the domain
    // every write is checked against, whether a row must have it, its display), when the kept
    // layout says otherwise: a folder made before the declarations gets them. A missing table is
    // no error; the table's columns and indexes stay as they are.
    bool updateDeclarations(const TableLayout &layout, Error *error = nullptr);
    // Adds to an existing table the fields of `layout` it lacks, empty in every row, and keeps
    // them in its layout as declared: a folder made by an older program gets the columns the
    // program declares now, its rows and its other fields as they were. Takes the write lock only
    // when a field is missing; a missing table is created.
    bool addFields(const TableLayout &layout, Error *error = nullptr);
    // Drops the table and its kept layout; a missing table is no error, names of the tables that
    // could not be read are (that read's error). Making a table (createTable, updateIndexes) whose
    // name could not be looked for fails the same way.
    bool dropTable(const QString &fileName, Error *error = nullptr);
    // The layout of a table: the one kept at creation, or one read from the table's columns for a
    // table created otherwise (by local SQL). Missing table: nothing, error TableMissing; names of
    // the tables that could not be read: nothing, with that read's error (no table is missing). The
    // layout's name is the table's stored spelling. Like every question about the tables above, it
    // looks for another program's commit as dataVersion() does, in the same step on a server.
    std::optional<TableLayout> layout(const QString &fileName, Error *error = nullptr) const;
    // The layout of the table `fileName` stands for as last read, while the engine keeps a mark of
    // the layouts (a server, where asking whether they changed is a round trip of its own): a
    // table may open on it at once and confirm it with its first read (readConfirmingLayouts()).
    // Nothing when none is kept.
    std::optional<TableLayout> keptLayout(const QString &fileName) const;
    // Runs `read` and asks whether the layouts changed since they were kept, on a server in the
    // same round trip as the read's first statement, looking for another program's commit as
    // dataVersion() does. `changed` tells it, or nothing when it could not be asked; unless false,
    // what was kept is forgotten, and what `read` read on a kept layout is to be read again.
    bool readConfirmingLayouts(const std::function<bool()> &read, std::optional<bool> *changed) const;

    // --- Statements ---------------------------------------------------------------------------

    // Runs one statement with its '?' placeholders bound to `values` in order (storage forms, see
    // FieldCodec). `changedRows` receives the rows it inserted, updated or deleted. A statement
    // that writes and runs outside any transaction scope commits at once.
    bool execute(const QString &sql, const QVariantList &values = {}, Error *error = nullptr,
                 int *changedRows = nullptr);
    // As execute(), the values written into the columns `written` says: a value its column does
    // not admit fails it before anything runs, `error` naming the table, the column and the value.
    [[nodiscard]] bool execute(const WrittenColumns &written, const QString &sql, const QVariantList &values,
                               Error *error, int *changedRows = nullptr);
    // The first column of the first row of a query; null when it returns no row.
    std::optional<QVariant> scalar(const QString &sql, const QVariantList &values = {},
                                   Error *error = nullptr);
    qint64 lastInsertRowId() const;

    // Runs `work` as one atomic unit: all its writes stay or none. Inside a transaction scope it is
    // a savepoint of that scope; outside one it is its own transaction, committed (written through)
    // before this returns. `work` returns false (with its error filled) to undo everything it did.
    // A caller whose `work` runs at most one writing statement says so (`OneWrite`): inside a
    // scope, on an engine where a failed statement undoes itself, the unit then opens no
    // savepoint (a post inside a large operation otherwise paid two more statements for it).
    enum class Writes { Many, OneWrite };
    bool atomically(const std::function<bool(Error *)> &work, Error *error = nullptr, Writes writes = Writes::Many);

    bool inTransaction() const;
    // The number of the outermost transaction scope living, or of the last one that ended (0
    // before the first): a table object that enters Edit or Insert inside a scope keeps it, so
    // that the scope's rollback cancels what it left pending.
    quint64 scopeNumber() const;
    // True while the living scope lets the new rows it begins itself go to the engine without
    // waiting for each answer (Transaction::sendNewRowsAhead()).
    bool newRowsGoAhead() const;
    // True when the last commit's answer was lost and the server could not be asked afterwards:
    // its writes may or may not be stored.
    bool lastCommitUnknown() const;
    // How long the server is asked, in all, about a commit whose answer was lost before the user
    // is told that its outcome is unknown.
    static constexpr int LostCommitQuestionMs = 8000;
    // True from a commit whose outcome was left unknown (lastCommitUnknown()) until the server
    // told it: it is asked as soon as a new connection answers, and before any other write of
    // this program begins; lostCommitSettled() then tells the outcome. One at a time: a later
    // commit left unknown takes the place of the one before.
    bool lostCommitPending() const;
    // Asks now about the pending commit, when the connection answers and no transaction is open;
    // nothing otherwise (a lost connection is made again at its pace, and asks then).
    void askAboutLostCommit();
    // True while an atomic unit outside any scope has written nothing: should the connection be
    // lost, its transaction begins again on the new one, and the statement that found it lost
    // runs there; a write now may be the unit's only one, and go with its commit.
    bool loneUnitHasNotWritten() const;
    // True while the server's connection is lost and no new one answered yet. Nobody need ask
    // again meanwhile: a new one is tried on its own when the next attempt is due (see
    // ReconnectionPace), and reconnected() tells when one answers.
    bool serverAway() const;
    // True while the server is away and the last attempt to reach it said so, the next one not
    // due yet: anything asked meanwhile fails at once with what that attempt said.
    bool serverKnownAway() const;

    // True from a statement that found one of the folder's tables held by another session
    // (ErrorKind::TableHeld) until the tables are seen free again: it is asked every
    // HeldTableCheckMs without waiting for any lock, and tablesFreed() tells it. A held table is no
    // lost connection: nothing is connected again meanwhile.
    bool tableHeld() const;
    static constexpr int HeldTableCheckMs = 1000;
    // Tests: another interval between the questions.
    void setHeldTableCheckInterval(int milliseconds);

    // --- Change tracking ----------------------------------------------------------------------

    // A number that changes whenever data of this folder may have changed: a write through this
    // connection, a rolled back scope, or a commit by another program. Cursors compare it with the
    // number at their last read to know that cached rows are stale. Asking costs a statement and
    // a look at the file, so cursors ask when they read rows from the file anyway.
    quint64 dataVersion() const;
    // Runs `read` (rows read from the file) and looks for another program's commit as
    // dataVersion() does, on a server in the same round trip as the read's first statement.
    bool readNotingCommits(const std::function<bool()> &read) const;
    // The same number without looking at the file: it moves at once with this process's writes
    // and rollbacks, and with another program's commits once dataVersion() has seen them. Cheap
    // enough for every step of a cursor.
    quint64 knownDataVersion() const;
    // Called by writers after a write, so dataVersion() moves. With a table name, the write is
    // known to have touched only that table (see tableVersion()).
    void noteChange();
    void noteChange(const QString &table);
    // A number that changes whenever the rows of `table` (its stored spelling) may have changed: a write to it through
    // this connection, a write whose table is not known (local SQL, a rollback), another program's
    // commit as far as dataVersion() has seen it. As cheap as knownDataVersion().
    quint64 tableVersion(const QString &table) const;

    // --- Failure injection (tests) ------------------------------------------------------------

    enum class FailurePoint { Post, Commit, QueryRead, TableRead };
    // When set and it answers true, the write at that point fails as an I/O error after the work
    // was done, as a full disk would, so tests can check that nothing partial remains. A post fails
    // after its row was written; a commit fails before it is made. A read fails before it reads, as
    // a damaged page would, so tests can check that a walk over part of the rows is never taken for
    // the whole: a query read is a local SQL query's read of its rows (its whole result when opened,
    // or each window of a result read a window at a time), a table read a table object's read of
    // rows (a window, a row sought).
    void setFailureHook(std::function<bool(FailurePoint)> hook);
    // True (with `error` filled) when the hook says that `point` fails now.
    bool injectedFailure(FailurePoint point, Error *error) const;

signals:
    // A transaction scope was rolled back: rows that table objects show may no longer exist.
    void rolledBack();
    // A new connection took the place of a lost one: what table objects show was read before
    // (or could not be read while the server was away).
    void reconnected();
    // The tables are free again after a statement found one held (tableHeld()): what could not be
    // read meanwhile can be read now.
    void tablesFreed();
    // The server told the outcome of the pending commit (lostCommitPending()): `stored` when its
    // writes stand. It may come as an operation begins: whoever tells the user connects queued,
    // and waits for the operation's scope to end.
    void lostCommitSettled(bool stored);

private:
    friend class Statement;
    friend class Transaction;
    explicit Database(const QString &folder);
    bool connect(int flags, Error *error);
    // execute(), its values checked against `written` when given.
    bool run(const WrittenColumns *written, const QString &sql, const QVariantList &values, Error *error,
             int *changedRows);
    // WAL on a local disk, the rollback journal on a network file system.
    bool chooseJournal(Error *error);
    // Opens a scope (joins the running one). A scope that cannot begin is entered all the same,
    // as a broken scope: every write inside it fails (see writable()) until it ends.
    bool beginScope(Error *error);
    // Forgets the tables' names and layouts read before when the engine's mark of them moved, and
    // notes another program's commit (dataVersion()).
    void checkLayouts() const;
    void noteExternalVersion(qint64 external) const;
    bool endScope(bool commit, Error *error);
    void sendNewRowsAhead(bool send);
    // False (with `error` filled) while a write must not run: inside a scope that did not begin
    // or that SQLite ended on its own (a full disk, an I/O error rolls back the whole
    // transaction), a write would otherwise commit by itself, row by row.
    bool writable(Error *error);
    // After a failed statement: notes a scope (or unit) that the engine rolled back with it.
    void checkScopeAlive(const Error &cause);
    // A new connection in place of one the server lost, at the pace of ReconnectionPace (until
    // an attempt is due, it fails at once with what the last one said); true at once while the
    // connection is not lost. A scope or unit open on the lost one is broken: its writes
    // died with it. The statements kept were prepared on the lost one and are dropped.
    bool reconnect(Error *error);
    // After a failed attempt: the next one is made on its own once due, so what could not be
    // read while the server was away shows without waiting for the user's next action.
    void tryAgainWhenDue();
    // Reconnects unless a transaction is open on the lost connection; then tries again later.
    void attemptWhenFree();
    // Begins the writing transaction of a unit or a scope; a connection found lost by its first
    // statement (nothing of the transaction reached the server) is made again and tried once more,
    // unless its answer did not come in time (Connection::gaveUpWaiting).
    bool beginWriting(Error *error);
    // Commits the writing transaction. When the connection is lost before the commit's answer
    // came, the outcome is asked on a new connection (settleLostCommit(), within
    // LostCommitQuestionMs): stored is success, not stored a failure that says so, and one the
    // server could not tell stays pending (lostCommitPending()) until it can.
    bool commitWriting(Error *error);
    // After a statement failed: a lock given up spends the user action's wait for locks
    // (ServerWait::noteLockGivenUp()), and a held table is watched until it is free.
    void noteFailure(const Error &failure);
    void checkHeldTables();
    bool settleLostCommit(Error *error);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace db
