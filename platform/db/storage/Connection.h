#pragma once

#include "platform/db/storage/AnswerWait.h"
#include "platform/db/storage/ColumnOrigin.h"
#include "platform/db/storage/Error.h"
#include "platform/db/storage/WrittenRowQuery.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace db {

// A column as the table declares it in SQL.
struct TableColumn {
    QString name;
    QString declaredType;    // "VARCHAR(40)", "INTEGER", ...
    bool hasDefault = false;
    int keyPosition = 0;     // from 1 within the primary key; 0 outside it
};

// One statement prepared on an engine's connection, run with its values bound in their storage
// forms (FieldCodec) and stepped row by row.
class EngineStatement
{
public:
    enum class Step { Row, Done, Failed };

    virtual ~EngineStatement() = default;
    // Binds the '?' placeholders in order, after resetting the statement.
    virtual bool bind(const QVariantList &values, Error *error) = 0;
    virtual Step step(Error *error) = 0;
    // Ready to run again from the start, bindings cleared.
    virtual void reset() = 0;
    // True when running the statement writes no row.
    virtual bool readOnly() const = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    // The table column a result column reads as it stands; nothing for a column the statement
    // works out (an expression, a sum), or where the engine cannot tell.
    virtual std::optional<ColumnOrigin> columnOrigin(int column) const
    {
        Q_UNUSED(column);
        return std::nullopt;
    }
    // qint64, double, QString, QByteArray or null, whatever the engine's column type.
    virtual QVariant value(int column) const = 0;
    // The values of `count` columns from `first` into `out`, as value() gives each: a cursor
    // reads every column of every row, and one call a row costs less than one a column.
    virtual void values(int first, int count, QVariant *out) const
    {
        for (int i = 0; i < count; ++i)
            out[i] = value(first + i);
    }
    virtual int changedRows() const = 0;
    // The caller needs neither this write's answer nor its failure at once: inside an atomic unit
    // an engine reached over the network may send it on without waiting, and tell its failure at
    // the next statement that waits or at the commit, the whole transaction then undone. An insert
    // (`written` empty) needs only its row number. An update of one row that is its transaction's
    // only write so far may go with the commit; changing no row fails the transaction with an
    // error of kind RowChanged. `written` counts the rows that hold what it wrote: should the
    // commit's answer be lost before the engine learnt which transaction it was, it tells whether
    // the transaction is stored. Cleared by bind().
    virtual void setAnswerMayWait(const WrittenRowQuery &written) { Q_UNUSED(written); }
    // How long the answer is waited for; AnswerWait::Daily unless said. Cleared by reset().
    virtual void setAnswerWait(AnswerWait wait) { Q_UNUSED(wait); }
};

// BEGIN, COMMIT, ROLLBACK, SAVEPOINT, RELEASE: a statement that steers the transaction, writing no
// row of its own.
inline bool isTransactionControl(QStringView sql)
{
    const QStringView start = sql.trimmed();
    for (const QLatin1String word : {QLatin1String("BEGIN"), QLatin1String("COMMIT"), QLatin1String("ROLLBACK"),
                                     QLatin1String("SAVEPOINT"), QLatin1String("RELEASE")})
        if (start.startsWith(word, Qt::CaseInsensitive))
            return true;
    return false;
}

// What the table layer asks of the engine that keeps a data folder's tables: statements, the
// transaction state, the write lock and the catalogue. Everything else (scopes, kept statements,
// change counting) is the same on every engine (Database).
class Connection
{
public:
    virtual ~Connection() = default;

    virtual std::unique_ptr<EngineStatement> prepare(const QString &sql, Error *error) = 0;
    // True while a transaction is open on the connection (also one the engine did not end yet
    // after a failure).
    virtual bool inTransaction() const = 0;
    // Begins a transaction that holds the folder's write lock, so that "last number plus one" read
    // inside it cannot be taken twice; waits for another program's lock up to the busy time-out.
    virtual bool beginWriting(Error *error) = 0;
    // As beginWriting(), for a transaction of one atomic unit: an engine reached over the network
    // may send the BEGIN and the lock with the unit's first statement, in its round trip; a lock
    // not taken in time then fails that statement.
    virtual bool beginWritingWithNextStatement(Error *error) { return beginWriting(error); }
    // True while an atomic unit (Database::atomically) runs: a statement that fails inside it
    // undoes the whole unit, so the engine need not keep the failure to the statement alone.
    virtual void setInsideUnit(bool) {}
    // True when a statement that fails inside a transaction undoes what it did itself and leaves
    // the transaction open, so that an atomic unit of one statement needs no savepoint of its own.
    virtual bool failedStatementUndoesItself() const { return false; }
    // Makes the writes of the transaction beginWriting() began permanent.
    virtual bool commit(Error *error) = 0;
    virtual void setBusyTimeout(int milliseconds) = 0;
    virtual qint64 lastInsertRowId() const = 0;
    // A number that moves when another program commits a change to the folder's data; -1 when it
    // cannot be asked (the layer then counts a change: nothing can be told unchanged).
    virtual qint64 externalVersion() = 0;
    // Runs `read` and tells externalVersion() in `version`, asked in the same round trip as the
    // first statement `read` runs where the engine is reached over the network.
    virtual bool readAlongExternalVersion(const std::function<bool()> &read, qint64 *version)
    {
        *version = externalVersion();
        return read();
    }
    // A mark of the tables' layouts (their names, columns, keys, triggers, and the layouts kept in
    // the table `keptLayouts`) that changes whenever one of them may have changed, through this
    // connection or another program, so that the layer can keep what it read of them while the
    // mark stays. Asked together with externalVersion() (filled here), in one go. Nothing when the
    // engine reads its catalogue as cheaply as it would read a mark (a file's engine), or cannot
    // be asked now.
    virtual std::optional<QByteArray> layoutMark(const QString &keptLayouts, qint64 *externalVersion)
    {
        Q_UNUSED(keptLayouts);
        *externalVersion = this->externalVersion();
        return std::nullopt;
    }
    // Runs `read` with layoutMark() asked in the same round trip as the first statement `read`
    // runs where the engine is reached over the network; `answered` gets the mark and
    // externalVersion() as soon as they come, before `read` sees its rows. Not called when they
    // could not be asked (the line lost before their answer came).
    virtual bool readAlongLayoutMark(const QString &keptLayouts, const std::function<bool()> &read,
                                     const std::function<void(const QByteArray &mark, qint64 version)> &answered)
    {
        qint64 version = 0;
        if (const std::optional<QByteArray> mark = layoutMark(keptLayouts, &version))
            answered(*mark, version);
        return read();
    }

    // How commits reach the data ("WAL", "DELETE" on SQLite; "SERVIDOR" on a server) and the same
    // in Spanish for the status bar's tip.
    virtual QString journalMode() const = 0;
    virtual QString journalDescription() const = 0;

    // The tables of the folder (the layer's own among them), and one table's columns.
    virtual QStringList tableNames(Error *error) = 0;
    virtual QList<TableColumn> columns(const QString &table, Error *error) = 0;
    // True when the table has triggers, which may change a row as it is written.
    virtual bool hasTriggers(const QString &table) = 0;
    // Case-insensitive indexes made before the Spanish order (name, definition), to be built again.
    virtual QList<std::pair<QString, QString>> caseFoldedIndexes() = 0;
    // The key of an index of the layer: `fields` (each quoted, with its collation) in the index's
    // direction, held in the order a cursor reads them (KeyOrder: an empty value below every other
    // one, then equal keys by rowid), so that a read in that order needs no sort. A `unique` key
    // keeps its fields alone, or it would no longer refuse a key twice.
    virtual QString indexKey(const QStringList &fields, bool descending, bool unique) const = 0;
    // An index of the layer as the engine names it, on `table`; `primary` for a table's primary key.
    struct LayerIndex {
        QString table;
        QString name;
        bool primary = false;
    };
    // The layer's indexes an earlier version built otherwise than indexKey() now does, to be built
    // again; empty when there are none or they could not be read (`error`).
    virtual QList<LayerIndex> indexesOutOfOrder(Error *error) = 0;
    // The column definition that stores the layer's SQL type (FieldCodec::sqlType) on this
    // engine; columns() reports it back as the layer's type.
    virtual QString columnType(const QString &layerType) const = 0;
    // What a new table needs beside its fields: the engine's own row number (`rowid`), which
    // orders equal keys and finds a row again.
    virtual QString rowIdDefinition() const = 0;
    // The clause of a new table that makes `columns` (quoted, joined) its primary key; empty where
    // the key is an index of its own (primaryKeyIndex()). SQLite lets a key field be empty; the
    // engine keeps that.
    virtual QString primaryKeyClause(const QString &table, const QString &columns) const = 0;
    // The statements that make `key` (indexKey() of its fields) the primary key of the table
    // `table` in place of the one it has, if any; none where the table's own clause makes it.
    virtual QStringList primaryKeyIndex(const QString &table, const QString &key) const = 0;
    // Keeps the spelling of a new table's name ("Edificio") where the engine folds it.
    virtual bool keepSpelling(const QString &table, Error *error) = 0;

    // An engine reached over the network can lose its connection (the server restarted, ended
    // the session, or the network dropped it); a file's engine never does.
    // True once the connection is gone: nothing more runs on it until reconnect().
    virtual bool isLost() const { return false; }
    // True for an engine reached over the network, whose rows each cross it.
    virtual bool reachedOverNetwork() const { return false; }
    // Reads, without waiting, what the engine said while the connection was idle, so that one the
    // server already closed (a restart, the session ended) is found lost before a write is sent
    // on it: a write whose answer waits would learn it only at its commit.
    virtual void noticeLoss() {}
    // True once the connection was ended here because an answer did not come within its wait,
    // rather than closed by the server or the network: the server may still be running what was
    // sent, and running it again on a new connection would keep the caller waiting as long again.
    virtual bool gaveUpWaiting() const { return false; }
    // A new connection in place of the lost one, with the same settings; false (with `error`
    // filled, in Spanish) while the engine cannot be reached.
    virtual bool reconnect(Error *) { return true; }
    // Until `until` passes, every wait of the connection (for a new connection, for an answer,
    // for a lost session to end) ends by then; QDeadlineTimer::Forever lifts the limit. For a
    // question that must be answered within a bound whatever the network does.
    virtual void limitWaits(const QDeadlineTimer &until) { Q_UNUSED(until); }
    // Whether the engine would let a new connection in now, asked in a form that runs on any
    // thread and touches nothing of this connection: an attempt made while nobody waits for it
    // must not hold the program for as long as an unanswering network takes. Empty where the
    // engine cannot be away.
    virtual std::function<bool()> answersProbe() const { return {}; }
    // Whether another session holds one of the folder's tables so that a statement of this one
    // would wait for it (a table held whole, or kept from writes), asked without waiting for any
    // lock; nothing when it cannot be asked now. Never, where no other session can hold a table.
    virtual std::optional<bool> tableHeldByAnother() { return false; }
    // What tells the transaction that beginWriting() began last from every other, once its
    // commit's answer is lost; empty where the engine keeps no such mark.
    virtual QByteArray writingMark() const { return {}; }
    // Asked on the new connection after a commit whose answer was lost with the old one: whether
    // the transaction marked `mark` (writingMark()) is stored. `Unknown` while the engine cannot
    // tell (the lost session may still be about to commit, or the question got no answer).
    enum class CommitOutcome { Stored, NotStored, Unknown };
    virtual CommitOutcome lostCommitOutcome(const QByteArray &mark)
    {
        Q_UNUSED(mark);
        return CommitOutcome::Unknown;
    }
};

} // namespace db
