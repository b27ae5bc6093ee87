#pragma once

#include "platform/db/storage/Connection.h"

#include <memory>

struct sqlite3;

namespace db {

class BackgroundCheckpoint;

// A data folder's tables in one SQLite file ("quor.sqlite" in the folder), on a local disk or a
// network share.
class SqliteConnection : public Connection
{
public:
    // Opens (creating it unless `readOnly`) the file at `path` with the Spanish collations
    // registered. Null with `error` filled when it cannot be opened.
    static std::unique_ptr<SqliteConnection> open(const QString &path, bool readOnly, Error *error);
    ~SqliteConnection() override;

    sqlite3 *handle() const;
    // WAL on a local disk, the rollback journal on a network file system; FULL sync in both.
    bool chooseJournal(bool networkFolder, Error *error);
    void setJournalMode(bool wal);

    std::unique_ptr<EngineStatement> prepare(const QString &sql, Error *error) override;
    bool inTransaction() const override;
    bool beginWriting(Error *error) override;
    // A failed statement is undone by itself (its conflict rule is ABORT) and the transaction goes on.
    bool failedStatementUndoesItself() const override { return true; }
    bool commit(Error *error) override;
    void setBusyTimeout(int milliseconds) override;
    qint64 lastInsertRowId() const override;
    qint64 externalVersion() override;
    QString journalMode() const override;
    QString journalDescription() const override;
    QStringList tableNames(Error *error) override;
    QList<TableColumn> columns(const QString &table, Error *error) override;
    bool hasTriggers(const QString &table) override;
    QList<std::pair<QString, QString>> caseFoldedIndexes() override;
    QString indexKey(const QStringList &fields, bool descending, bool unique) const override;
    QList<LayerIndex> indexesOutOfOrder(Error *error) override;
    QString columnType(const QString &layerType) const override;
    QString rowIdDefinition() const override;
    bool keepSpelling(const QString &table, Error *error) override;
    QString primaryKeyClause(const QString &table, const QString &columns) const override;
    QStringList primaryKeyIndex(const QString &table, const QString &key) const override;

private:
    explicit SqliteConnection(sqlite3 *connection);
    // Runs `sql` (no values) and hands each row's columns to `row`.
    bool select(const QString &sql, const QVariantList &values, const std::function<void(const EngineStatement &)> &row,
                Error *error);

    sqlite3 *m_connection;
    bool m_wal = false;
    std::unique_ptr<BackgroundCheckpoint> m_checkpoint; // in WAL mode, on a file this program writes
};

} // namespace db
