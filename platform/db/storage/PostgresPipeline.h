#pragma once

#include "platform/db/storage/AnswerWait.h"
#include "platform/db/storage/Error.h"
#include "platform/db/storage/PostgresAnswer.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QVariantList>

#include <functional>
#include <optional>

struct pg_conn;
struct pg_result;

namespace db {

// How a connection's statements reach the server, each in one round trip:
//   - a statement is prepared under a name of the connection the first time it is sent (in the
//     same round trip) and run by that name after, so the server parses it once;
//   - a savepoint and its release (an atomic unit's, a statement's own) are put off and sent
//     ahead of the next statement: a unit whose work runs nothing sends nothing;
//   - inside a transaction, outside an atomic unit, a statement runs under a savepoint of its own,
//     so that its failure undoes only itself and the transaction goes on, as on SQLite. Inside a
//     unit that is not needed: the unit's failure undoes the unit whole;
//   - inside a unit, a write whose answer the caller does not need at once (an insert whose row
//     number was reserved ahead, a post's update) is sent without waiting for it: the answers are
//     read with the next statement that waits, or with the commit. One that failed undoes the
//     whole transaction, so a unit that sent such a write needs no savepoint of its own, and sends
//     none: a savepoint costs the server more than the insert itself;
//   - such inserts into one table, one after another, go as one statement of many rows: the
//     server starts a statement (its plan, the table and its indexes opened) for each, which costs
//     it more than a row. The rows wait here until there are enough, or until anything else is
//     sent;
//   - a unit outside any transaction sends its BEGIN and the write lock with its first statement,
//     and a walk its question about other programs' commits with the rows it reads.
// Owned by the connection: the names live as long as the server's session that knows them.
class PostgresPipeline
{
public:
    static constexpr int DefaultAnswerTimeoutMs = 30000;
    // For a statement whose answer may take an administrator's while (AnswerWait::Administrative).
    static constexpr int AdministrativeAnswerTimeoutMs = 10 * 60 * 1000;

    explicit PostgresPipeline(pg_conn *connection);
    ~PostgresPipeline();
    PostgresPipeline(const PostgresPipeline &) = delete;
    PostgresPipeline &operator=(const PostgresPipeline &) = delete;

    // Runs one statement (in the server's terms) with `values` bound, its answer waited for as
    // `wait` says; the caller owns the result. Null with `error` filled when it fails.
    pg_result *execute(const QByteArray &sql, const QVariantList &values, Error *error,
                       AnswerWait wait = AnswerWait::Daily);
    // As execute(), for a read of the connection's own (the catalogue, the snapshot): while a
    // transaction's BEGIN is put off it runs before it, outside the transaction, and what was put
    // off waits for the transaction's first statement.
    pg_result *executeBesideTransaction(const QByteArray &sql, const QVariantList &values, Error *error);
    // Runs BEGIN, COMMIT, ROLLBACK, SAVEPOINT, RELEASE or ROLLBACK TO, putting off what can wait.
    bool control(const QByteArray &sql, Error *error);
    // The transaction begins with the next statement: BEGIN and `lock` go ahead of it, in its
    // round trip, and `locked` reads the lock's answer. A lock not taken in time fails that
    // statement.
    void putOffBegin(const QByteArray &lock, std::function<void(const pg_result *)> locked);
    // `sql`, a query, goes ahead of the next statement, in its round trip, whatever it is; `answer`
    // reads its answer when it succeeds. withdrawQuestion() drops it while it is not sent.
    void askWithNext(const QByteArray &sql, std::function<void(const pg_result *)> answer);
    void withdrawQuestion();
    // True while the BEGIN put off was not sent: the transaction has not reached the server.
    bool beginPutOff() const;
    // Sends what was put off, alone (before a statement the connection runs by itself).
    bool sendPutOff(Error *error);
    // True where sendUnanswered() may be used: inside an atomic unit of a transaction open or
    // about to begin.
    bool mayLeaveUnanswered() const;
    // Reads the answer of a statement sent unanswered, once it succeeded; false (`error` filled)
    // when the answer itself fails the transaction.
    using Reader = std::function<bool(const pg_result *, Error *)>;
    // Sends one write without waiting for its answer, which `read` reads when it comes; false
    // (`error` filled) when it could not be sent, or when what was sent before it failed (the
    // transaction then rolled back). A BEGIN put off goes before it.
    bool sendUnanswered(const QByteArray &sql, const QVariantList &values, Error *error, Reader read = {});
    // As sendUnanswered(), for one row of an insert whose answer nobody reads: `head` is the
    // insert up to its rows ("INSERT INTO t (a, b) VALUES "), `values` the row's. The row goes
    // with the rows that follow it into the same columns, in one statement, before anything else.
    bool sendRowUnanswered(const QByteArray &head, const QVariantList &values, Error *error);
    // Reads the answers of what was sent unanswered. When one failed, the transaction is rolled
    // back whole and `error` tells the first failure.
    bool settle(Error *error);
    // Ends the transaction with a COMMIT, sent behind the unanswered writes in the same round trip:
    // it runs only when none of them failed. `sent` runs once the server has it all, before any
    // answer is read. A connection lost before the answer came fails it (its outcome unknown).
    bool commit(Error *error, const std::function<void()> &sent);
    // While an atomic unit runs, a failing statement spoils the unit, which is undone whole.
    void setInsideUnit(bool inside);
    // The transaction is about to end with a COMMIT sent by the connection itself: what was put
    // off is dropped, as the commit releases every savepoint.
    void endTransaction();
    // A new session on `connection` in place of a lost one: the names the old one knew and what
    // was put off are gone with it.
    void restart(pg_conn *connection);

    // Runs `sql` (the connection's own: one statement or several, no values) as it is, outside
    // pipeline mode; null once the connection is lost.
    pg_result *run(const QByteArray &sql);
    // How long any answer is waited for before the connection is taken as lost: longer than any
    // statement of the programs' daily work takes on a server that works.
    void setAnswerTimeout(int milliseconds);
    // Every answer is waited for until `until` at the latest (QDeadlineTimer::Forever: no limit
    // beyond the answer's own wait). Kept on a new session.
    void limitAnswers(const QDeadlineTimer &until);
    // True once an answer did not come in time and the connection was ended for it here; false
    // again on a new session.
    bool gaveUpWaiting() const;
    // The error `result` tells (postgresError()); a connection ended here because an answer did
    // not come in time says so (unansweredError()).
    Error errorOf(const pg_result *result) const;

    // How long the session waits for a lock (a table another session holds, the office's write
    // lock) as `wanted` tells before each statement: set on the session, in a round trip of its
    // own, whenever it differs from what the session has and no transaction is open (inside one,
    // the transaction's own limit holds: see PostgresConnection::writeLockQuery()).
    void setLockWait(std::function<int()> wanted);

    // Round trips to the server so far (the connection's own catalogue queries too).
    qint64 roundTrips() const;
    void countRoundTrip();

private:
    // A statement sent ahead of the next one, and what reads its answer, if anything; a savepoint
    // knows its name (in upper case).
    struct Ahead {
        QByteArray sql;
        std::function<void(const pg_result *)> answer = {};
        QByteArray savepoint = {};
        bool writeLock = false; // takes the office's write lock
    };
    // Sends the put-off statements and `sql` (if any, by its prepared name) in one round trip; the
    // result of the last sent, or of the first that failed.
    pg_result *send(const QByteArray &sql, const QVariantList &values);
    // Sends `sql` in pipeline mode by its prepared name (prepared first when new); the readers of
    // the answers it asks for go to `readers`, `answer` last. False when libpq could not take it.
    bool sendNamed(const QByteArray &sql, const QVariantList &values, Reader answer, QList<Reader> *readers);
    // The same for a statement put off.
    void sendAhead(const Ahead &statement, QList<Reader> *readers);
    // The error `result` tells. A statement refused because its transaction failed before tells
    // that first failure instead, which whoever ran the failing statement may not have shown (the
    // connection's own catalogue queries, or a write lock that went ahead of one, do not).
    Error failureOf(const pg_result *result);
    // Sets the session's lock wait to what setLockWait()'s `wanted` tells, when it may and must.
    void keepLockWait();
    // Forgets every name, on the server too when it can still take a statement.
    void forgetNames();
    bool inTransaction() const;
    // Forgets every name when they are all taken and `sql` would need a new one. Forgetting waits
    // for the server: done outside pipeline mode, after what was left unanswered is read.
    bool makeRoomForName(const QByteArray &sql, Error *error);
    // Sends the sync and reads every answer up to it; the answer of the statement sent last is
    // handed over in `last` (the caller clears it), failed or not.
    bool readAnswers(Error *error, pg_result **last, const std::function<void()> &sent);
    // When the answers of what is sent now must have come.
    PostgresAnswer::Wait answerWait();
    // After a failure among the unanswered writes: the transaction is undone whole.
    void rollBackWhole();
    // Sends the put-off statements in pipeline mode, unanswered; a unit's savepoint nothing was
    // sent under yet is dropped instead (recorded in m_dropped).
    bool sendPutOffUnanswered(Error *error);
    // Drops the savepoints put off last, nothing sent under them yet (recorded in m_dropped).
    void dropPutOffSavepoints();
    // Enters pipeline mode for a statement sent unanswered, unless it is on already.
    bool beginUnanswered(Error *error);
    // Sends `sql` unanswered, as sendUnanswered() does, with what was put off ahead of it.
    bool sendOneUnanswered(const QByteArray &sql, const QVariantList &values, Error *error, Reader read);
    // Sends the rows sendRowUnanswered() keeps, in as few statements as the kept texts allow.
    bool sendHeldRows(Error *error);
    // True while a statement sent unanswered, or a row kept to be sent so, waits for its answer.
    bool answersPending() const;
    // Leaves pipeline mode, on a connection still up: libpq refuses it on a lost one while answers
    // were pending, and would add its refusal to the words that tell why the line was lost.
    void exitPipelineMode();

    pg_conn *m_connection;
    QHash<QByteArray, QByteArray> m_names; // statement text -> its prepared name
    QHash<QByteArray, QByteArray> m_namesSent; // the same, prepared in the pipeline being sent
    qint64 m_lastName = 0;
    QList<Ahead> m_putOff;
    bool m_beginPutOff = false;
    Ahead m_question; // none while its text is empty
    QList<Reader> m_unanswered;      // statements sent in pipeline mode whose answers are unread
    int m_unansweredWrites = 0;      // the rows they write, as far as they are known
    // Rows of one insert not sent yet (sendRowUnanswered()), one after another in `values`.
    struct HeldRows {
        QByteArray head;
        qsizetype columns = 0;
        QVariantList values;
        int rows = 0;
    };
    HeldRows m_held;
    // The texts of statements of held rows: (head, rows) -> the statement. Forgotten with the names.
    QHash<std::pair<QByteArray, int>, QByteArray> m_rowsInserts;
    std::optional<Error> m_firstFailure; // what spoilt the transaction, while it stays spoilt
    QList<QByteArray> m_dropped;     // savepoints of units that sent an unanswered write, upper case
    bool m_insideUnit = false;
    qint64 m_roundTrips = 0;
    int m_answerTimeoutMs = DefaultAnswerTimeoutMs;
    QDeadlineTimer m_answerLimit{QDeadlineTimer::Forever};
    bool m_gaveUpWaiting = false;
    std::function<int()> m_lockWaitWanted;
    int m_lockWait;                  // the session's, as last set (its start's until then)
    qsizetype m_writeLockAnswer = -1; // where the office's write lock is among the answers being sent
    bool m_writeLockFailed = false;   // the statement that failed last was that lock's
    int m_waitedMs = DefaultAnswerTimeoutMs; // the length of the last answer wait set
    // Texts that are not repeated (local SQL) must not keep the server's memory without bound.
    static constexpr qsizetype MaxNames = 256;
    // Unanswered writes are settled after this many, so that a failure is told soon enough and the
    // answers kept wait in bounded memory.
    static constexpr int MaxUnanswered = 1000;
    // The most rows of one statement of held rows; fewer go in halves (64, 32... 1), so that an
    // insert keeps few prepared names. The values of a statement stay within the server's limit.
    static constexpr int MaxHeldRows = 128;
    static constexpr int MaxStatementValues = 32767;
};

} // namespace db
