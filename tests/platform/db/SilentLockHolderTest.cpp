// Another workstation's session holds the folder's write lock: one that has waited for its program
// longer than the limit, in whatever state (here in the middle of its writes, where the server's own
// limits do not reach it), is ended as this program asks for the lock, and nothing it wrote stays;
// one still working keeps the lock.
#include "TableFixture.h"

#include "tests/ServerSide.h"
#include "tests/TestEngine.h"

#include "platform/db/Field.h"
#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/Statement.h"

#include <QElapsedTimer>

#include <libpq-fe.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

const QString Locked = QStringLiteral("Los datos están bloqueados por otro usuario. Intente nuevamente.");

// How long another program waits for the folder's write lock (the busy time-out).
constexpr qint64 BusyWaitMs = 5000;

// The folder's write lock is taken by another session on the suite's server; this program posts
// movements through `movimientos` and reads what the server holds through `server`.
class SilentLockHolder : public TableFixture
{
protected:
    void SetUp() override
    {
        if (!TestEngine::onServer())
            GTEST_SKIP() << "only a server's session holds the write lock";
        TableFixture::SetUp();
        server = std::make_unique<ServerSide>(TestEngine::addressOf(folder.path()).database);
        movimientos = &openTable(QStringLiteral("Movimientos"));
    }

    // Posts one movement; the refusal, if any, in `refusal`.
    bool postMovimiento(int nroOp, QString *refusal)
    {
        if (!movimientos->append())
            return false;
        movimientos->fieldByName("NroOp")->setValue(nroOp);
        movimientos->fieldByName("Edificio")->setValue(1);
        if (movimientos->post())
            return true;
        *refusal = movimientos->lastError().message;
        movimientos->cancel();
        return false;
    }

    // How many movements numbered `nroOp` the server holds.
    QString stored(int nroOp) const
    {
        return server->value("SELECT count(*) FROM movimientos WHERE nroop = " + QByteArray::number(nroOp));
    }

    // What the holder wrote before it fell silent is never kept.
    static constexpr int HoldersMovement = 90;
    static constexpr const char *HoldersInsert =
        "INSERT INTO movimientos (nroop, edificio, detalle) VALUES (90, 1, 'Del equipo callado')";

    std::unique_ptr<ServerSide> server;
    db::Table *movimientos = nullptr;
};

TEST_F(SilentLockHolder, ASessionThatHoldsTheWriteLockSilentlyIsEndedOnceItOutlastsTheLimit)
{
    struct Case {
        const char *name;
        ServerSide::LockHolder how;
        QByteArray sql;
        bool ended;
    };
    const Case cases[] = {
        {"silent in the middle of its writes", ServerSide::LockHolder::Silent, HoldersInsert, true},
        {"working on a long statement", ServerSide::LockHolder::Working, "SELECT pg_sleep(30)", false},
    };
    constexpr int Limit = 2000;
    auto &engine = static_cast<db::PostgresConnection &>(db::Statement::engine(*database));
    engine.setSilentHolderLimit(Limit);
    int nroOp = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray holder = QByteArray::number(server->holdWriteLock(c.sql, c.how));
        const QByteArray holderAlive = "SELECT count(*) FROM pg_stat_activity WHERE pid = " + holder;
        ASSERT_EQ(server->value(holderAlive), QStringLiteral("1"));
        // The user tries again after each refusal, as told, until the post is stored or the holder
        // has held the lock well past the limit.
        QElapsedTimer clock;
        clock.start();
        QStringList refusals;
        bool posted = false;
        ++nroOp;
        while (!posted && clock.elapsed() < (c.ended ? 60000 : 3 * Limit)) {
            QString refusal;
            posted = postMovimiento(nroOp, &refusal);
            if (!posted)
                refusals << refusal;
        }
        EXPECT_EQ(posted, c.ended);
        // The post waits for the silent holder to be ended, and is refused while a working one holds.
        EXPECT_EQ(refusals.isEmpty(), c.ended);
        for (const QString &refusal : std::as_const(refusals))
            EXPECT_EQ(refusal, Locked);
        EXPECT_EQ(server->value(holderAlive), c.ended ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(stored(HoldersMovement), QStringLiteral("0"));
        EXPECT_EQ(stored(nroOp), c.ended ? QStringLiteral("1") : QStringLiteral("0"));
        if (!c.ended)
            server->endSession(holder.toInt());
    }
}

// Workstation A's line goes silent at some step of its write, before B asks for the write lock or
// while B waits for it: B's post waits, and is stored, well within B's busy time-out when A was
// silent already, and within a moment of A's silence otherwise; A's write is undone whole.
TEST_F(SilentLockHolder, AWriteWaitingForASilentWorkstationIsStoredWithinTheBusyWait)
{
    struct Case {
        const char *name;
        ServerSide::LockHolder how;
        QByteArray sql;
        qint64 workingMs; // how long A goes on working once B asks, before it goes silent
    };
    const QByteArray insert = HoldersInsert;
    const Case cases[] = {
        {"silent after its first statement", ServerSide::LockHolder::Idle, "", 0},
        {"silent in the middle of its writes", ServerSide::LockHolder::Silent, insert, 0},
        {"silent before its commit", ServerSide::LockHolder::Idle, insert, 0},
        {"silent after its first statement, late in B's wait", ServerSide::LockHolder::Idle, "SELECT pg_sleep(4)", 4000},
        {"silent in the middle of its writes, late in B's wait", ServerSide::LockHolder::Silent,
         insert + " RETURNING pg_sleep(4)", 4000},
        {"silent before its commit, late in B's wait", ServerSide::LockHolder::Idle, insert + "; SELECT pg_sleep(4)", 4000},
    };
    int nroOp = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray holder = QByteArray::number(server->holdWriteLock(c.sql, c.how));
        QElapsedTimer clock;
        clock.start();
        QString refusal;
        EXPECT_TRUE(postMovimiento(++nroOp, &refusal)) << qPrintable(refusal);
        const qint64 waited = clock.elapsed();
        RecordProperty(c.name, int(waited));
        EXPECT_GE(waited, c.workingMs); // A was waited for while it worked
        // Well within the busy time-out after A went silent, however late.
        EXPECT_LT(waited, c.workingMs + BusyWaitMs - 1000);
        EXPECT_EQ(server->value("SELECT count(*) FROM pg_stat_activity WHERE pid = " + holder), QStringLiteral("0"));
        EXPECT_EQ(stored(HoldersMovement), QStringLiteral("0"));
        EXPECT_EQ(stored(nroOp), QStringLiteral("1"));
    }
}

// Workstation A works all along B's wait, with pauses between its statements as a program that
// computes on a loaded computer: A is not ended, and B's post is refused once its wait is over.
TEST_F(SilentLockHolder, AWorkstationThatPausesBetweenItsStatementsKeepsTheWriteLock)
{
    const QByteArray database = TestEngine::addressOf(folder.path()).database.toUtf8();
    pg_conn *a = PQconnectdb(("dbname=" + database).constData());
    ASSERT_EQ(PQstatus(a), CONNECTION_OK);
    PQclear(PQexec(a, "BEGIN; SELECT pg_advisory_xact_lock(1366650738)")); // "Quor", the folder's lock
    std::atomic<bool> done = false;
    std::atomic<int> failures = 0;
    std::thread working([&] {
        while (!done)
            for (const char *step : {"SELECT pg_sleep(0.3)", "SELECT count(*) FROM movimientos"}) {
                PGresult *result = PQexec(a, step);
                failures += PQresultStatus(result) != PGRES_TUPLES_OK;
                PQclear(result);
                std::this_thread::sleep_for(std::chrono::milliseconds(700)); // computing
            }
    });
    QElapsedTimer clock;
    clock.start();
    QString refusal;
    EXPECT_FALSE(postMovimiento(1, &refusal));
    const qint64 waited = clock.elapsed();
    done = true;
    working.join();
    EXPECT_EQ(refusal, Locked);
    EXPECT_GE(waited, BusyWaitMs);
    EXPECT_LT(waited, 3 * BusyWaitMs); // bounded, though A paused when the wait ran out
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(PQstatus(a), CONNECTION_OK);
    PQfinish(a);
}

} // namespace
