#pragma once

#include "platform/db/storage/CommitToken.h"
#include "platform/db/storage/Connection.h"
#include "platform/db/storage/PostgresPipeline.h"
#include "platform/db/storage/ServerAddress.h"

#include <QHash>

struct pg_conn;
struct pg_result;

namespace db {

// A data folder's tables in a database on a PostgreSQL server, shared by every computer of the
// office. The layer's SQL is translated (PostgresSql); the engine's differences are kept here:
//   - a statement that fails inside a transaction undoes only itself (a savepoint around it), as
//     on SQLite, instead of spoiling the whole transaction, unless an atomic unit around it is
//     undone whole (PostgresPipeline, which also keeps each statement prepared);
//   - a transaction that writes takes the folder's lock (an advisory lock per database), as
//     SQLite's BEGIN IMMEDIATE takes the file's;
//   - another program's commit is seen through the server's snapshot (the transactions in
//     progress), which changes with every commit of a transaction that wrote;
//   - each table has a row number `rowid`, and the collations ESPANOL and ESPANOL_BUSQUEDA come
//     from the server's ICU.
class PostgresConnection : public Connection
{
public:
    // Connects and prepares a new database (collations). Null with `error` filled when the server
    // cannot be reached or refuses the user.
    static std::unique_ptr<PostgresConnection> open(const ServerAddress &address, Error *error);
    ~PostgresConnection() override;

    const ServerAddress &address() const;

    std::unique_ptr<EngineStatement> prepare(const QString &sql, Error *error) override;
    bool inTransaction() const override;
    bool beginWriting(Error *error) override;
    bool beginWritingWithNextStatement(Error *error) override;
    void setInsideUnit(bool inside) override;
    // Sends COMMIT and reads its answer; a connection lost between the two leaves the outcome to
    // lostCommitOutcome().
    bool commit(Error *error) override;
    void setBusyTimeout(int milliseconds) override;
    qint64 lastInsertRowId() const override;
    qint64 externalVersion() override;
    bool readAlongExternalVersion(const std::function<bool()> &read, qint64 *version) override;
    std::optional<QByteArray> layoutMark(const QString &keptLayouts, qint64 *externalVersion) override;
    bool readAlongLayoutMark(const QString &keptLayouts, const std::function<bool()> &read,
                             const std::function<void(const QByteArray &mark, qint64 version)> &answered) override;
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
    bool isLost() const override;
    bool reachedOverNetwork() const override { return true; }
    void noticeLoss() override;
    bool gaveUpWaiting() const override;
    // A new session in place of the lost one, its lock time-out set again; the lost session is
    // ended (picked by its process and its start), so that the server lets its transaction and
    // its write lock go at once, waited for up to LostSessionWaitMs. What the old session had
    // prepared is gone with it.
    bool reconnect(Error *error) override;
    void limitWaits(const QDeadlineTimer &until) override;
    // Pings the server with the sessions' own settings (connect_timeout included).
    std::function<bool()> answersProbe() const override;
    // Asked of the server's locks: granted or asked for by another session, in a mode that keeps
    // this one from reading or writing a table of the folder's schema.
    std::optional<bool> tableHeldByAnother() override;
    // The token of the transaction begun last (CommitToken).
    QByteArray writingMark() const override;
    // Once the lost session is gone, the row the transaction wrote with its commit (CommitToken)
    // tells whether it is stored.
    CommitOutcome lostCommitOutcome(const QByteArray &mark) override;

    // A session of the server, known by its process and by when it began: a restarted server may
    // give the same process number to another session.
    struct Session {
        int pid = 0;
        QByteArray start; // seconds since 1970, in the server's words
    };
    // Tests: this session as known here, and another in its place (to pretend that a restarted
    // server gave its number to another session).
    const Session &session() const;
    void setSession(const Session &session);
    // How long a new session waits for the lost one to end.
    static constexpr int LostSessionWaitMs = 5000;
    // How long a session may hold the folder's write lock while it waits for its program, whatever
    // its state: while another waits for the lock, it is ended once it has waited longer (checked
    // again all along the other's wait). Well within the others' busy time-out, so that a line
    // gone silent in the middle of a write stops nobody's post; far above what a program takes
    // between two statements of a transaction, which sends nothing it must wait for a person to
    // send. A session nobody waits for is ended by the server only after its own, longer limit
    // (PostgresSessionStart).
    static constexpr int SilentHolderLimitMs = 2000;
    // Tests: a shorter limit for the sessions this one finds holding the lock.
    void setSilentHolderLimit(int milliseconds);
    // How long a transaction that holds the folder's write lock waits for a table another
    // session holds: a moment, enough for another program's statement that reads it to end. Not
    // the busy time-out: every other program's writing waits for the write lock meanwhile.
    static constexpr int InsideWriteLockMs = 250;
    // What a lock wait is set to once it must not wait: the server takes 0 for no limit at all.
    static constexpr int NoLockWaitMs = 1;
    // Tests: another moment inside the write lock.
    void setInsideWriteLockWait(int milliseconds);

    // Tests: runs just before a commit is sent (`Sending`) and once the server has it, before its
    // answer is read (`Sent`), to lose the connection at those points.
    enum class CommitStage { Sending, Sent };
    void setCommitHook(std::function<void(CommitStage)> hook);
    // How long an answer is waited for before the connection is taken as lost
    // (PostgresPipeline::DefaultAnswerTimeoutMs unless a test makes it shorter).
    void setAnswerTimeout(int milliseconds);
    // Tests: where new sessions are asked for from now on (to put the server behind a network
    // that does not answer).
    void setAddress(const ServerAddress &address);

    // Runs `sql` (already in the server's terms, one statement or several, no values) as it is; the
    // rows go to `row`.
    bool run(const QString &sql, Error *error, const std::function<void(const EngineStatement &)> &row = {});
    // One query with `values`, asked again and again (the catalogue, the snapshot): kept prepared,
    // sent as the layer's statements are, but before a BEGIN put off, outside its transaction.
    bool query(const QString &sql, const QVariantList &values, Error *error,
               const std::function<void(const EngineStatement &)> &row = {});
    // The table and column of the server's table `table` (its number in the catalogue) at
    // `position`; each table's columns are asked once a connection. Nothing when it cannot be asked.
    std::optional<ColumnOrigin> columnOrigin(unsigned table, int position);
    pg_conn *handle() const;
    PostgresPipeline &pipeline();
    void setLastInsertRowId(qint64 rowId);
    // A row number of `table` (its name on the server) that no other row takes, for an insert
    // that names its row number so that it need not wait for the server's answer; asked inside
    // the transaction beginWriting() began.
    std::optional<qint64> reserveRowId(const QString &table, Error *error);
    // The token of the transaction begun last; a statement that writes it (an update that goes
    // with its commit) says so with noteTokenWritten(), and the commit does not write it again.
    const CommitToken &commitToken() const;
    void noteTokenWritten();
    // Round trips to the server so far: what a post or a window read costs on the network.
    qint64 roundTrips() const;

private:
    PostgresConnection(pg_conn *connection, const ServerAddress &address);
    bool prepareDatabase(Error *error);
    bool hasRowId(const QString &table);
    // Hands the rows of `result` to `row`, fills `error` on failure, and frees it.
    bool deliver(pg_result *result, Error *error, const std::function<void(const EngineStatement &)> &row);
    // A new transaction is about to begin, with a token of its own.
    void newWritingTransaction();
    // Reads this session's start, and ends the lost session (when there is one); `lostOneGone`
    // tells whether that one is gone now. False when the server did not answer.
    bool learnSession(bool *lostOneGone);
    // Ends the lost session again (one that outlasted learnSession()'s wait); true once it is gone.
    bool endLostSession();
    // The values of the question that ends the lost session: its process, its start, the wait.
    QVariantList lostSessionValues() const;
    // How long learnSession() waits for the lost session to end, within the limit of the waits.
    int lostSessionWaitMs() const;
    // Takes the folder's write lock (an advisory lock per database) for the transaction.
    QString writeLockQuery() const;
    // How long a lock is waited for outside the write lock (the busy time-out), and inside it.
    int lockWaitMs() const;
    int insideWriteLockMs() const;

    pg_conn *m_connection;
    PostgresPipeline m_pipeline;
    ServerAddress m_address;
    qint64 m_lastInsertRowId = 0;
    int m_busyTimeout = -1;          // set again on a new session; -1 the connection's default
    CommitToken m_token;             // of the transaction begun last
    bool m_tokenWritten = false;     // by one of its statements, before its commit
    Session m_session;               // this one
    Session m_lostSession;           // the one lost before it
    bool m_lostSessionGone = true;   // ended, or found gone, since this one began
    struct ReservedRowIds {
        QByteArray transaction; // the token of the one they were taken in
        QList<qint64> numbers;
        int block = 1;          // the next reservation's size, doubled at each one
    };
    QHash<QString, ReservedRowIds> m_reservedRowIds;
    QHash<unsigned, QHash<int, ColumnOrigin>> m_columnOrigins; // columnOrigin(): by table, by position
    std::function<void(CommitStage)> m_commitHook;
    QDeadlineTimer m_waitLimit{QDeadlineTimer::Forever}; // limitWaits()
    int m_silentHolderLimitMs = SilentHolderLimitMs;
    int m_insideWriteLockMs = InsideWriteLockMs;
};

} // namespace db
