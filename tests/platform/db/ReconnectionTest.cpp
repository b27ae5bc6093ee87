// A folder's tables on a server whose connection is lost (the server restarted, ended the
// session, the network dropped it): the next operation makes a new connection, a scope open on
// the lost one writes nothing, a commit whose answer was lost is reported as the server kept it,
// and a program that keeps asking while the server is away waits between its attempts.
#include "TableFixture.h"

#include "tests/LecturaQueFalla.h"
#include "tests/LoopbackListener.h"
#include "tests/LostCommitAnswer.h"
#include "tests/ServerSide.h"
#include "tests/SilentLine.h"
#include "tests/TestEngine.h"

#include "platform/db/Field.h"
#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/Transaction.h"
#include "tests/NoticesTold.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

#include <libpq-fe.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The network drops the session: its socket reads as closed, and the server sees it closed.
void cutNetwork(pg_conn *session)
{
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    close(ends[1]);
    ASSERT_GE(dup2(ends[0], PQsocket(session)), 0);
    close(ends[0]);
}

// A listener that never takes its calls: a new session waits there, its connection made and its
// first message unanswered, until it gives up.
class UnansweringServer
{
public:
    UnansweringServer()
        : m_listener(listenOnLoopback())
    {
        EXPECT_GE(m_listener.socket, 0);
    }
    ~UnansweringServer() { close(); }
    UnansweringServer(const UnansweringServer &) = delete;
    UnansweringServer &operator=(const UnansweringServer &) = delete;

    // `reachable` as reached through this listener.
    db::ServerAddress in(db::ServerAddress reachable) const
    {
        reachable.host = QStringLiteral("127.0.0.1");
        reachable.port = m_listener.port;
        return reachable;
    }
    // The calls waiting are refused at once.
    void close()
    {
        if (m_listener.socket >= 0)
            ::close(std::exchange(m_listener.socket, -1));
    }

private:
    LoopbackListener m_listener;
};

class ReconnectionTest : public TableFixture
{
protected:
    void SetUp() override
    {
        if (!TestEngine::onServer())
            GTEST_SKIP() << "only a server's connection can be lost";
        TableFixture::SetUp();
        server = std::make_unique<ServerSide>(TestEngine::addressOf(folder.path()).database);
        for (int n = 1; n <= 6; ++n)
            addMovimiento(n, n % 2 + 1, QStringLiteral("Movimiento %1").arg(n));
    }

    db::PostgresConnection &engine() { return static_cast<db::PostgresConnection &>(db::Statement::engine(*database)); }
    // The connection of the next commit is lost at `lostAt`: the session ended before the commit
    // is sent, or the network cut once the server made it. `meanwhile` runs first.
    void loseNextCommitAt(db::PostgresConnection::CommitStage lostAt, const std::function<void()> &meanwhile = {})
    {
        auto armed = std::make_shared<bool>(true);
        engine().setCommitHook([=, this](db::PostgresConnection::CommitStage stage) {
            if (!*armed || stage != lostAt)
                return;
            *armed = false;
            const int pid = sessionPid();
            if (stage == db::PostgresConnection::CommitStage::Sending) {
                // The session ends first: the statements sent ahead of the commit may already hold
                // the rows another session changes meanwhile, which would wait on them for ever.
                server->endSession(pid);
                if (meanwhile)
                    meanwhile();
            } else {
                if (meanwhile)
                    meanwhile();
                server->awaitIdle(pid);
                cutNetwork(engine().handle());
            }
        });
    }
    int sessionPid() { return PQbackendPID(engine().handle()); }
    QString stored(const QByteArray &sql) { return server->value(sql); }

    std::unique_ptr<ServerSide> server;
};

TEST_F(ReconnectionTest, TheNextPostAfterTheSessionEndedIsStoredOnceWithWhatTheUserTyped)
{
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    movimientos.setFilter(QStringLiteral("Edificio = 2"));
    movimientos.setFiltered(true);
    ASSERT_TRUE(movimientos.first() && movimientos.next());
    ASSERT_EQ(movimientos.fieldByName("NroOp")->asInteger(), 3);

    // Typed before the session ended, posted after it.
    ASSERT_TRUE(movimientos.edit());
    movimientos.fieldByName("Detalle")->setValue(QStringLiteral("Corregido"));
    server->endSession(sessionPid());
    EXPECT_TRUE(movimientos.post()) << movimientos.lastError().message.toStdString();
    EXPECT_EQ(stored("SELECT detalle FROM movimientos WHERE nroop = 3"), QStringLiteral("Corregido"));

    // Back on its row and its filter.
    EXPECT_EQ(movimientos.fieldByName("NroOp")->asInteger(), 3);
    ASSERT_TRUE(movimientos.next());
    EXPECT_EQ(movimientos.fieldByName("NroOp")->asInteger(), 5);

    ASSERT_TRUE(movimientos.append());
    movimientos.fieldByName("NroOp")->setValue(10);
    movimientos.fieldByName("Edificio")->setValue(2);
    server->endSession(sessionPid());
    EXPECT_TRUE(movimientos.post()) << movimientos.lastError().message.toStdString();
    EXPECT_EQ(stored("SELECT count(*) FROM movimientos WHERE nroop = 10"), QStringLiteral("1"));
    EXPECT_EQ(countRows(QStringLiteral("Movimientos")), 7);
}

// An edit's update goes with its commit without waiting for an answer: a session the server
// ended while the user typed must be found lost before the post sends anything on it, or the
// post would learn it only at its commit, and fail instead of going to a new session.
TEST_F(ReconnectionTest, ASessionTheServerEndedWhileIdleIsFoundLostBeforeAPostSendsOnIt)
{
    server->endSession(sessionPid());
    ASSERT_FALSE(engine().isLost()); // nothing was read since
    // The session's process closes its end as it exits, just after it left the server's list.
    for (int waited = 0; waited < 100 && !engine().isLost(); ++waited) {
        engine().noticeLoss();
        if (!engine().isLost())
            QThread::msleep(10);
    }
    EXPECT_TRUE(engine().isLost());
}

// A post's transaction begins with its first statement; when the session ends after the post
// wrote a row of its own rule, the post is not begun again on the new session (that row went
// with the old one): it fails whole, and the user's retry stores both rows once.
TEST_F(ReconnectionTest, APostThatWroteBeforeTheSessionEndedFailsWholeAndIsStoredOnceWhenRetried)
{
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    bool endSession = true;
    movimientos.events.onWrite = [&](db::Table &) {
        database->execute(QStringLiteral("INSERT INTO \"Edificio\" (COD, NOMBRE) VALUES (9, 'De la regla')"));
        if (std::exchange(endSession, false))
            server->endSession(sessionPid());
    };
    ASSERT_TRUE(movimientos.append());
    movimientos.fieldByName("NroOp")->setValue(10);
    movimientos.fieldByName("Edificio")->setValue(2);
    EXPECT_FALSE(movimientos.post());
    EXPECT_EQ(stored("SELECT count(*) FROM movimientos WHERE nroop = 10"), QStringLiteral("0"));
    EXPECT_EQ(stored("SELECT count(*) FROM edificio WHERE cod = 9"), QStringLiteral("0"));
    EXPECT_EQ(movimientos.state(), db::Table::State::Insert);

    EXPECT_TRUE(movimientos.post()) << movimientos.lastError().message.toStdString();
    EXPECT_EQ(stored("SELECT count(*) FROM movimientos WHERE nroop = 10"), QStringLiteral("1"));
    EXPECT_EQ(stored("SELECT count(*) FROM edificio WHERE cod = 9"), QStringLiteral("1"));
}

TEST_F(ReconnectionTest, AScopeOpenWhenTheSessionEndsWritesNothing)
{
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    {
        db::Transaction scope(*database);
        ASSERT_TRUE(movimientos.findKey({1}) && movimientos.edit());
        movimientos.fieldByName("Detalle")->setValue(QStringLiteral("Primero"));
        ASSERT_TRUE(movimientos.post());
        server->endSession(sessionPid());
        EXPECT_TRUE(movimientos.findKey({2})) << movimientos.lastError().message.toStdString();
        EXPECT_TRUE(movimientos.edit()) << movimientos.lastError().message.toStdString();
        movimientos.fieldByName("Detalle")->setValue(QStringLiteral("Segundo"));
        EXPECT_FALSE(movimientos.post());
        movimientos.cancel();
        EXPECT_FALSE(scope.commit());
        EXPECT_TRUE(scope.error().message.contains(QStringLiteral("no se guardó ningún cambio")))
            << scope.error().message.toStdString();
    }
    EXPECT_EQ(stored("SELECT count(*) FROM movimientos WHERE detalle IN ('Primero', 'Segundo')"), QStringLiteral("0"));

    // The next operation works on a new session.
    ASSERT_TRUE(movimientos.findKey({2})) << movimientos.lastError().message.toStdString();
    ASSERT_TRUE(movimientos.edit()) << movimientos.lastError().message.toStdString();
    movimientos.fieldByName("Detalle")->setValue(QStringLiteral("Segundo"));
    EXPECT_TRUE(movimientos.post()) << movimientos.lastError().message.toStdString();
    EXPECT_EQ(stored("SELECT detalle FROM movimientos WHERE nroop = 2"), QStringLiteral("Segundo"));
}

// While the server is away, the attempts to reach it are paced (ReconnectionPace), and what asks
// between them fails at once with what the last attempt said: a loop over a table never waits.
TEST_F(ReconnectionTest, ALoopOverATableWhileTheServerIsAwayFailsAtOnceAndComesBack)
{
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    ASSERT_TRUE(movimientos.first());
    server->allowConnections(false);
    server->endSession(sessionPid());

    int failures = 0;
    qint64 longestCall = 0;
    db::Error told;
    QElapsedTimer clock;
    QElapsedTimer call;
    clock.start();
    while (clock.elapsed() < 2000) {
        call.start();
        // Every step reads: another program may have changed the rows meanwhile.
        if (!movimientos.refresh() || !movimientos.next()) {
            ++failures;
            told = movimientos.lastError();
        } else if (movimientos.eof()) {
            movimientos.first();
        }
        longestCall = qMax(longestCall, call.elapsed());
    }
    EXPECT_GE(failures, 2);
    EXPECT_LT(longestCall, 1000);
    EXPECT_TRUE(told.message.contains(QStringLiteral("todavía no responde"))) << told.message.toStdString();
    EXPECT_TRUE(told.message.contains(TestEngine::addressOf(folder.path()).database)) << told.message.toStdString();

    server->allowConnections(true);
    clock.restart();
    bool back = false;
    while (!back && clock.elapsed() < 6000)
        back = movimientos.first();
    EXPECT_TRUE(back) << movimientos.lastError().message.toStdString();
    EXPECT_EQ(column(movimientos, QStringLiteral("NroOp")).size(), 6);
}

// Whether anything changed cannot be told while the server is away: each version asked then moves,
// so that nothing read before passes for what the folder still holds.
TEST_F(ReconnectionTest, AVersionAskedWhileTheServerIsAwayNeverPassesForTheLastOne)
{
    const quint64 before = database->dataVersion();
    server->allowConnections(false);
    server->endSession(sessionPid());
    const quint64 away = database->dataVersion();
    EXPECT_NE(away, before);
    EXPECT_NE(database->dataVersion(), away);
    server->allowConnections(true);
}

// An operation begun while the server is away, with many tables open: it fails at once, every
// table keeps the row it shows, and once the server answers again they all show what it holds.
TEST_F(ReconnectionTest, AnOperationWhileTheServerIsAwayFailsAtOnceAndTheOpenTablesKeepTheirRows)
{
    std::vector<db::Table *> open;
    for (int n = 0; n < 50; ++n) {
        open.push_back(&openTable(QStringLiteral("Movimientos")));
        ASSERT_TRUE(open.back()->first());
    }
    server->allowConnections(false);
    server->endSession(sessionPid());
    server->value("UPDATE movimientos SET detalle = 'Cambiado' WHERE nroop = 1");

    QElapsedTimer clock;
    clock.start();
    {
        db::Transaction scope(*database);
        EXPECT_FALSE(scope.isActive());
        EXPECT_TRUE(scope.error().message.contains(QStringLiteral("no se guardó ningún cambio")))
            << scope.error().message.toStdString();
        EXPECT_TRUE(scope.error().message.contains(QStringLiteral("todavía no responde"))) << scope.error().message.toStdString();
    }
    EXPECT_LT(clock.elapsed(), 3000);
    for (db::Table *table : open)
        EXPECT_EQ(table->fieldByName("Detalle")->asString(), QStringLiteral("Movimiento 1"));

    server->allowConnections(true);
    ASSERT_TRUE(ElProgramaVuelveAlServidor(*database));
    ASSERT_TRUE(open.front()->refresh()) << open.front()->lastError().message.toStdString();
    QCoreApplication::processEvents();
    for (db::Table *table : open)
        EXPECT_EQ(table->fieldByName("Detalle")->asString(), QStringLiteral("Cambiado"));
}

// Opening a table asks first for the tables' names: with the server away that read fails, and the
// table is told as the server away, never as a table that does not exist.
TEST_F(ReconnectionTest, ATableOpenedWhileTheServerIsAwayIsNotToldMissing)
{
    ASSERT_TRUE(openTable(QStringLiteral("Movimientos")).first());
    server->allowConnections(false);
    server->endSession(sessionPid());

    db::Table movimientos;
    movimientos.setDatabase(database);
    movimientos.setTableName(QStringLiteral("Movimientos.DB"));
    ASSERT_FALSE(movimientos.open());
    EXPECT_NE(movimientos.lastError().kind, db::ErrorKind::TableMissing) << movimientos.lastError().message.toStdString();
    EXPECT_TRUE(movimientos.lastError().message.contains(QStringLiteral("servidor de datos")))
        << movimientos.lastError().message.toStdString();
    server->allowConnections(true);
}

// A table whose rows could not be read while the server was away shows what the server holds
// once it answers again, with nobody asking for them: a window opened meanwhile fills by itself.
TEST_F(ReconnectionTest, ATableThatCouldNotReadWhileTheServerWasAwayReadsItsRowsOnceItAnswers)
{
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    ASSERT_TRUE(movimientos.first());
    server->allowConnections(false);
    server->endSession(sessionPid());
    server->value("UPDATE movimientos SET detalle = 'Cambiado' WHERE nroop = 1");

    ASSERT_FALSE(movimientos.refresh());
    EXPECT_TRUE(movimientos.lastError().message.contains(QStringLiteral("todavía no responde")))
        << movimientos.lastError().message.toStdString();
    EXPECT_TRUE(database->serverAway());

    server->allowConnections(true);
    QElapsedTimer clock;
    clock.start();
    while (movimientos.fieldByName("Detalle")->asString() != QStringLiteral("Cambiado") && clock.elapsed() < 6000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(movimientos.fieldByName("Detalle")->asString(), QStringLiteral("Cambiado"));
    EXPECT_FALSE(database->serverAway());
    EXPECT_EQ(movimientos.recordCount(), 6);
}

// While the server is away the tables' names cannot be read: a table is then neither missing
// (opening it, reading its layout) nor dropped, and a table that exists is not made again.
TEST_F(ReconnectionTest, ATableWhoseNameCouldNotBeLookedForIsNotMissing)
{
    server->allowConnections(false);
    server->endSession(sessionPid());
    const auto notMissing = [](const db::Error &error, const char *what) {
        EXPECT_NE(error.kind, db::ErrorKind::TableMissing) << what << ": " << error.message.toStdString();
        EXPECT_TRUE(error.message.contains(QStringLiteral("servidor"))) << what << ": " << error.message.toStdString();
    };
    db::Table edificios;
    edificios.setDatabase(database);
    edificios.setTableName(QStringLiteral("Edificio"));
    EXPECT_FALSE(edificios.open());
    notMissing(edificios.lastError(), "open");
    db::Error error;
    EXPECT_FALSE(database->layout(QStringLiteral("Edificio"), &error));
    notMissing(error, "layout");
    error = db::Error();
    EXPECT_FALSE(database->dropTable(QStringLiteral("Edificio"), &error)) << "a drop that could not look is no drop";
    notMissing(error, "drop");
    error = db::Error();
    EXPECT_FALSE(database->createTable(edificiosLayout(), &error));
    notMissing(error, "create");

    server->allowConnections(true);
    EXPECT_EQ(server->value("SELECT count(*) FROM information_schema.tables WHERE table_name = 'edificio'"), QStringLiteral("1"));
}

// A table set to other rows while the server is away (another filter) stands on none of the rows
// it stood on, so no window shows them under the new heading; set again to the same rows, it keeps
// its row, as a read of the same rows again does. Once the server answers each shows its rows.
TEST_F(ReconnectionTest, ATableSetToOtherRowsWhileTheServerIsAwayStandsOnNoneOfTheFormerOnes)
{
    const struct {
        const char *filter;
        const char *meanwhile; // the detail the table shows while the server is away
        const char *then;
    } cases[] = {
        {"Edificio = 2", "", "Movimiento 1"},
        {"Edificio = 1", "Movimiento 2", "Movimiento 2"},
    };
    QList<db::Table *> movimientos; // one for each case
    while (movimientos.size() < qsizetype(std::size(cases))) {
        movimientos << &openTable(QStringLiteral("Movimientos"));
        ASSERT_TRUE(movimientos.last()->setFilter(QStringLiteral("Edificio = 1")));
        ASSERT_TRUE(movimientos.last()->setFiltered(true));
        ASSERT_EQ(movimientos.last()->fieldByName("Detalle")->asString(), QStringLiteral("Movimiento 2"));
    }
    server->allowConnections(false);
    server->endSession(sessionPid());

    for (int i = 0; i < movimientos.size(); ++i) {
        SCOPED_TRACE(cases[i].filter);
        EXPECT_FALSE(movimientos[i]->setFilter(QString::fromUtf8(cases[i].filter)));
        EXPECT_EQ(movimientos[i]->fieldByName("Detalle")->asString(), QString::fromUtf8(cases[i].meanwhile));
    }

    server->allowConnections(true);
    QElapsedTimer clock;
    clock.start();
    while (database->serverAway() && clock.elapsed() < 6000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents(); // the tables read their rows again
    for (int i = 0; i < movimientos.size(); ++i) {
        SCOPED_TRACE(cases[i].filter);
        EXPECT_EQ(movimientos[i]->fieldByName("Detalle")->asString(), QString::fromUtf8(cases[i].then));
    }
}

// The program's own attempts, made while nobody waits (a window's rows could not be read), hold
// no window however long a network that does not answer takes to say so; they go on until the
// server answers, and the rows show then.
TEST_F(ReconnectionTest, AttemptsNobodyWaitsForHoldNoWindowOnANetworkThatDoesNotAnswer)
{
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    ASSERT_TRUE(movimientos.first());
    UnansweringServer silent;
    const db::ServerAddress reachable = TestEngine::addressOf(folder.path());
    engine().setAddress(silent.in(reachable));
    cutNetwork(engine().handle());

    EXPECT_FALSE(movimientos.refresh()); // the user's own attempt waits for the network's answer
    EXPECT_TRUE(database->serverAway());
    QElapsedTimer clock;
    clock.start();
    qint64 longestHeld = 0;
    while (clock.elapsed() < 3000) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        longestHeld = std::max(longestHeld, turn.elapsed());
    }
    EXPECT_LT(longestHeld, 500);
    EXPECT_TRUE(database->serverAway());

    // The unanswered calls are refused at once when the listener goes.
    silent.close();
    engine().setAddress(reachable);
    clock.restart();
    while (database->serverAway() && clock.elapsed() < 6000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(database->serverAway());
    QCoreApplication::processEvents();
    EXPECT_EQ(movimientos.recordCount(), 6);
}

// A commit whose answer is lost: the session ended before the commit reached the server (not
// stored), or the network dropped once the server had made it (stored). The program reports what
// the server kept; the user's retry after "not stored" stores the movement once.
TEST_F(ReconnectionTest, ACommitWhoseAnswerIsLostIsReportedAsTheServerKeptIt)
{
    struct Case {
        const char *name;
        bool inScope;
        db::PostgresConnection::CommitStage lostAt;
        bool stored;
        bool rowsAhead = false; // the scope's row goes without waiting, its commit behind it
        bool edits = false;     // an edit's post: its update goes with its commit
    };
    const Case cases[] = {
        {"a post, lost before the commit", false, db::PostgresConnection::CommitStage::Sending, false},
        {"a post, lost after the commit", false, db::PostgresConnection::CommitStage::Sent, true},
        {"a scope, lost before the commit", true, db::PostgresConnection::CommitStage::Sending, false},
        {"a scope, lost after the commit", true, db::PostgresConnection::CommitStage::Sent, true},
        {"a scope's row sent ahead, lost before the commit", true, db::PostgresConnection::CommitStage::Sending, false, true},
        {"a scope's row sent ahead, lost after the commit", true, db::PostgresConnection::CommitStage::Sent, true, true},
        // Lost before the write lock's answer came back: the row as written tells the outcome.
        {"an edit, lost before the commit", false, db::PostgresConnection::CommitStage::Sending, false, false, true},
        {"an edit, lost after the commit", false, db::PostgresConnection::CommitStage::Sent, true, false, true},
    };
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    int nroOp = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++nroOp;
        const QString detalle = QStringLiteral("Cobro %1").arg(nroOp);
        const QByteArray count = c.edits ? "SELECT count(*) FROM movimientos WHERE detalle = '" + detalle.toUtf8() + "'"
                                         : "SELECT count(*) FROM movimientos WHERE nroop = " + QByteArray::number(nroOp);
        loseNextCommitAt(c.lostAt);
        std::optional<db::Transaction> scope;
        if (c.inScope)
            scope.emplace(*database);
        if (c.rowsAhead)
            scope->sendNewRowsAhead();
        if (c.edits) {
            ASSERT_TRUE(movimientos.first() && movimientos.edit());
        } else {
            ASSERT_TRUE(movimientos.append());
            movimientos.fieldByName("NroOp")->setValue(nroOp);
        }
        movimientos.fieldByName("Detalle")->setValue(detalle);
        bool posted = movimientos.post();
        db::Error error = movimientos.lastError();
        if (scope) {
            posted = posted && scope->commit();
            error = scope->error();
        }
        EXPECT_EQ(posted, c.stored) << error.message.toStdString();
        EXPECT_EQ(stored(count), c.stored ? QStringLiteral("1") : QStringLiteral("0"));
        if (!c.stored) {
            EXPECT_TRUE(error.message.contains(QStringLiteral("no se guardó ningún cambio"))) << error.message.toStdString();
        }

        // The user posts again what was not stored (a failed post keeps what was typed; a scope
        // is done again); what was stored is not posted twice.
        scope.reset();
        if (!c.stored) {
            if (movimientos.state() == db::Table::State::Browse) {
                ASSERT_TRUE(movimientos.append());
                movimientos.fieldByName("NroOp")->setValue(nroOp);
                movimientos.fieldByName("Detalle")->setValue(detalle);
            }
            EXPECT_TRUE(movimientos.post()) << movimientos.lastError().message.toStdString();
        }
        EXPECT_EQ(stored(count), QStringLiteral("1"));
    }
    engine().setCommitHook(nullptr);
}

} // namespace

namespace {

// An edit whose row another program changed meanwhile misses it; its update goes with its commit,
// and the answers are lost once the server has had them all. The server kept the other
// program's text: the post is reported not stored, whatever number its transaction had.
TEST_F(ReconnectionTest, AnEditThatMissedItsRowIsReportedNotStoredWhenTheAnswerIsLost)
{
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    ASSERT_TRUE(movimientos.findKey({1}) && movimientos.edit());
    movimientos.fieldByName("Detalle")->setValue(QStringLiteral("Del usuario"));
    server->value("UPDATE movimientos SET detalle = 'Del otro' WHERE nroop = 1");
    engine().setCommitHook([&](db::PostgresConnection::CommitStage stage) {
        if (stage != db::PostgresConnection::CommitStage::Sent)
            return;
        server->awaitIdle(sessionPid());
        cutNetwork(engine().handle());
    });
    EXPECT_FALSE(movimientos.post());
    engine().setCommitHook(nullptr);
    EXPECT_TRUE(movimientos.lastError().message.contains(QStringLiteral("no se guardó ningún cambio")))
        << movimientos.lastError().message.toStdString();
    EXPECT_EQ(stored("SELECT detalle FROM movimientos WHERE nroop = 1"), QStringLiteral("Del otro"));
    EXPECT_EQ(movimientos.fieldByName("Detalle")->asString(), QStringLiteral("Del usuario"));
}

// The network goes silent under an operation: the call waiting for the server's answer ends
// within the answer's limit with the lost-connection message, and the session left behind (the
// server never saw it go) is ended as the program reconnects, so that the folder's write lock is
// free at once for this program and every other. A commit the server had made is reported stored.
TEST_F(ReconnectionTest, ASilentNetworkEndsTheWaitAndTheLostSessionsWriteLock)
{
    struct Case {
        const char *name;
        bool silentAtCommit; // after the commit was sent; otherwise under the scope's second post
        bool stored;
    };
    const Case cases[] = {
        {"a scope, silent under a post", false, false},
        {"a post alone, silent once its commit was sent", true, true},
    };
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    int nroOp = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        engine().setAnswerTimeout(1000);
        std::unique_ptr<SilentLine> silent;
        engine().setCommitHook([&](db::PostgresConnection::CommitStage stage) {
            if (c.silentAtCommit && stage == db::PostgresConnection::CommitStage::Sent && !silent) {
                server->awaitIdle(sessionPid());
                silent = std::make_unique<SilentLine>(engine().handle());
            }
        });
        const QByteArray count = "SELECT count(*) FROM movimientos WHERE nroop >= " + QByteArray::number(nroOp + 1);
        QElapsedTimer clock;
        bool posted = true;
        db::Error told;
        {
            std::optional<db::Transaction> scope;
            if (!c.silentAtCommit) {
                scope.emplace(*database);
                ASSERT_TRUE(movimientos.append() && movimientos.fieldByName("NroOp")->setValue(++nroOp) && movimientos.post());
                silent = std::make_unique<SilentLine>(engine().handle());
            }
            clock.start();
            ASSERT_TRUE(movimientos.append());
            movimientos.fieldByName("NroOp")->setValue(++nroOp);
            posted = movimientos.post();
            told = movimientos.lastError();
            if (scope) {
                EXPECT_FALSE(scope->commit());
                EXPECT_TRUE(scope->error().message.contains(QStringLiteral("no se guardó ningún cambio")))
                    << scope->error().message.toStdString();
            }
        }
        EXPECT_LT(clock.elapsed(), 4000);
        engine().setCommitHook(nullptr);
        EXPECT_EQ(posted, c.stored) << told.message.toStdString();
        if (!c.stored) {
            EXPECT_EQ(told.message, QStringLiteral("El servidor no respondió en 1 segundo; la operación se canceló y no "
                                                   "se guardó ningún cambio."));
            movimientos.cancel();
        }
        EXPECT_EQ(stored(count), c.stored ? QStringLiteral("1") : QStringLiteral("0"));

        // The next operation reconnects and writes at once: no session holds the lock.
        clock.restart();
        ASSERT_TRUE(movimientos.append());
        movimientos.fieldByName("NroOp")->setValue(++nroOp);
        EXPECT_TRUE(movimientos.post()) << movimientos.lastError().message.toStdString();
        EXPECT_LT(clock.elapsed(), 2000);
        EXPECT_EQ(stored("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                         "AND state LIKE 'idle in transaction%'"),
                  QStringLiteral("0"));
    }
}

// A restarted server may give a lost session's process number to another program's session: the
// reconnection ends only the session that began when the lost one did.
TEST_F(ReconnectionTest, TheReconnectionEndsOnlyTheSessionThatWasLost)
{
    const QString otherPid = stored("SELECT pg_backend_pid()");
    db::PostgresConnection::Session lost = engine().session();
    lost.pid = otherPid.toInt();
    engine().setSession(lost);
    cutNetwork(engine().handle());
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    EXPECT_TRUE(movimientos.first()) << movimientos.lastError().message.toStdString();
    EXPECT_EQ(stored("SELECT pg_backend_pid()"), otherPid); // the administrator's session lives on
}

} // namespace

namespace {

// After "no se pudo saber si quedó guardada" (the server away through every attempt), the user
// posts again or cancels once the server answers: a post that was stored is done, never refused as
// another user's change, and one that was not is stored now; cancelling shows what the server holds.
TEST_F(ReconnectionTest, AfterAnUnknownOutcomeTheRowTellsWhetherThePostWasStored)
{
    struct Case {
        const char *name;
        db::PostgresConnection::CommitStage lostAt;
        bool retries; // posts again; otherwise cancels
        const char *shown;
    };
    const Case cases[] = {
        {"stored, posted again", db::PostgresConnection::CommitStage::Sent, true, "Del usuario"},
        {"not stored, posted again", db::PostgresConnection::CommitStage::Sending, true, "Del usuario"},
        {"stored, cancelled", db::PostgresConnection::CommitStage::Sent, false, "Del usuario"},
    };
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    int nroOp = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++nroOp;
        const QByteArray detalle = "SELECT detalle FROM movimientos WHERE nroop = " + QByteArray::number(nroOp);
        loseNextCommitAt(c.lostAt, [this] { server->allowConnections(false); });
        ASSERT_TRUE(movimientos.findKey({nroOp}) && movimientos.edit());
        movimientos.fieldByName("Detalle")->setValue(QStringLiteral("Del usuario"));
        EXPECT_FALSE(movimientos.post());
        engine().setCommitHook(nullptr);
        EXPECT_TRUE(movimientos.lastError().message.contains(QStringLiteral("no se pudo saber si quedó guardada")))
            << movimientos.lastError().message.toStdString();

        server->allowConnections(true);
        ASSERT_TRUE(ElProgramaVuelveAlServidor(*database));
        if (c.retries)
            EXPECT_TRUE(movimientos.post()) << movimientos.lastError().message.toStdString();
        else
            movimientos.cancel();
        EXPECT_EQ(movimientos.state(), db::Table::State::Browse);
        EXPECT_EQ(movimientos.fieldByName("Detalle")->asString(), QString::fromLatin1(c.shown));
        EXPECT_EQ(stored(detalle), QString::fromLatin1(c.shown));
    }
}

// A new row whose commit lost its answer with the server away stays typed and is never written
// twice: a post meanwhile writes nothing. Once the server answers, what became of it is told and
// it is stored once, whether the program learns it first (the row stored is the one shown, or
// the row still typed is posted as any new one) or the user's next post does.
TEST_F(ReconnectionTest, AfterAnUnknownOutcomeANewRowIsStoredOnceAndToldWhatBecameOfIt)
{
    const struct {
        const char *name;
        db::PostgresConnection::CommitStage lostAt;
        bool postsFirst;
        const char *told;
    } cases[] = {
        {"stored, learnt first", db::PostgresConnection::CommitStage::Sent, false, "Lo ingresado sí quedó guardado."},
        {"not stored, learnt first", db::PostgresConnection::CommitStage::Sending, false,
         "Lo ingresado no quedó guardado; sigue en pantalla para guardarlo."},
        {"stored, posted first", db::PostgresConnection::CommitStage::Sent, true,
         "Lo ingresado ya había quedado guardado la vez anterior: no se guardó de nuevo."},
        {"not stored, posted first", db::PostgresConnection::CommitStage::Sending, true, nullptr},
    };
    QStringList told;
    const InsertOutcomesTold outcomeNotices(told);
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    int nroOp = 30;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        ++nroOp;
        const QByteArray count = "SELECT count(*) FROM movimientos WHERE nroop = " + QByteArray::number(nroOp);
        {
            LostCommitAnswer lost(*database, *server, c.lostAt);
            ASSERT_TRUE(movimientos.append());
            movimientos.fieldByName("NroOp")->setValue(nroOp);
            movimientos.fieldByName("Edificio")->setValue(2);
            movimientos.fieldByName("Detalle")->setValue(QStringLiteral("Nuevo"));
            EXPECT_FALSE(movimientos.post());
            EXPECT_TRUE(movimientos.lastError().message.contains(QStringLiteral("no se pudo saber si quedó guardada")))
                << movimientos.lastError().message.toStdString();
            EXPECT_TRUE(movimientos.lastError().message.contains(QStringLiteral("Lo ingresado sigue en pantalla")))
                << movimientos.lastError().message.toStdString();
            EXPECT_FALSE(movimientos.post());
        }
        EXPECT_EQ(movimientos.state(), db::Table::State::Insert);
        EXPECT_EQ(movimientos.fieldByName("Detalle")->asString(), QStringLiteral("Nuevo"));
        if (c.postsFirst) {
            // No event is taken meanwhile: the program cannot learn the outcome before the post.
            const QDeadlineTimer deadline(60000);
            while (!movimientos.post() && !deadline.hasExpired())
                QThread::msleep(50);
        } else {
            const QDeadlineTimer deadline(60000);
            while (told.isEmpty() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            EXPECT_EQ(movimientos.state(), c.lostAt == db::PostgresConnection::CommitStage::Sent
                                               ? db::Table::State::Browse : db::Table::State::Insert);
            EXPECT_TRUE(movimientos.post()) << movimientos.lastError().message.toStdString();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(told, c.told ? QStringList{QString::fromUtf8(c.told)} : QStringList());
        EXPECT_EQ(movimientos.state(), db::Table::State::Browse);
        EXPECT_EQ(movimientos.fieldByName("NroOp")->asInteger(), nroOp);
        EXPECT_EQ(movimientos.fieldByName("Detalle")->asString(), QStringLiteral("Nuevo"));
        EXPECT_EQ(stored(count), QStringLiteral("1"));
    }
}

// A commit left unknown (the server away through every attempt) is asked about as soon as the
// server answers again, by the program itself, though a write tried meanwhile began a transaction
// of its own: it is told once whether the commit stands.
TEST_F(ReconnectionTest, ACommitLeftUnknownIsAskedAboutOnceTheServerAnswers)
{
    const struct {
        const char *name;
        db::PostgresConnection::CommitStage lostAt;
        bool stored;
    } cases[] = {
        {"stored", db::PostgresConnection::CommitStage::Sent, true},
        {"not stored", db::PostgresConnection::CommitStage::Sending, false},
    };
    QList<bool> told;
    QObject::connect(database.get(), &db::Database::lostCommitSettled, [&](bool stored) { told << stored; });
    int nroOp = 20;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        ++nroOp;
        LostCommitAnswer lost(*database, *server, c.lostAt);
        {
            db::Transaction scope(*database);
            ASSERT_TRUE(scope.isActive()) << scope.error().message.toStdString();
            ASSERT_TRUE(database->execute(
                QStringLiteral("INSERT INTO Movimientos (NroOp, Edificio, Detalle) VALUES (?, 1, 'Nuevo')"), {nroOp}));
            EXPECT_FALSE(scope.commit());
            EXPECT_TRUE(scope.error().message.contains(QStringLiteral("no se pudo saber si quedó guardada")))
                << scope.error().message.toStdString();
        }
        EXPECT_TRUE(database->lastCommitUnknown());
        EXPECT_TRUE(database->lostCommitPending());
        {
            db::Transaction meanwhile(*database);
            EXPECT_FALSE(meanwhile.isActive());
        }
        EXPECT_TRUE(told.isEmpty());

        lost.serverBack();
        QElapsedTimer clock;
        clock.start();
        while (told.isEmpty() && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(told, QList<bool>{c.stored});
        EXPECT_FALSE(database->lostCommitPending());
        EXPECT_FALSE(database->lastCommitUnknown());
        EXPECT_EQ(stored("SELECT count(*) FROM movimientos WHERE nroop = " + QByteArray::number(nroOp)),
                  QString::number(c.stored ? 1 : 0));
    }
}

// While a post's connection is lost, another workstation changes the row. Once the server answers,
// the row is read again: a field only the other one changed shows its value, what the user typed
// stays, and the next post stores both. A field both changed keeps the other's value: that post
// is refused as another user's change, what the user typed still on screen.
TEST_F(ReconnectionTest, AfterAPostThatLostItsConnectionTheRowIsReadAgainAndTheRetryKeepsTheOthersChange)
{
    const struct {
        const char *name;
        const char *otherChange;
        bool stored;
        const char *detalle; // stored after the retry
        const char *haber;
    } cases[] = {
        {"another field", "haber = 99", true, "Del usuario", "99"},
        {"the same field", "detalle = 'Del otro'", false, "Del otro", "0"},
    };
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    int nroOp = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ++nroOp;
        const QByteArray row = " FROM movimientos WHERE nroop = " + QByteArray::number(nroOp);
        loseNextCommitAt(db::PostgresConnection::CommitStage::Sending,
                         [&] { server->value("UPDATE movimientos SET " + QByteArray(c.otherChange) + " WHERE nroop = " + QByteArray::number(nroOp)); });
        ASSERT_TRUE(movimientos.findKey({nroOp}) && movimientos.edit());
        movimientos.fieldByName("Detalle")->setValue(QStringLiteral("Del usuario"));
        EXPECT_FALSE(movimientos.post());
        engine().setCommitHook(nullptr);
        EXPECT_TRUE(movimientos.lastError().message.contains(QStringLiteral("no se guardó ningún cambio")))
            << movimientos.lastError().message.toStdString();
        if (c.stored) {
            QElapsedTimer clock;
            clock.start();
            while (movimientos.fieldByName("Haber")->asFloat() != 99 && clock.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            EXPECT_EQ(movimientos.fieldByName("Haber")->asFloat(), 99) << "the other's change shows once the server answers";
        }
        EXPECT_EQ(movimientos.fieldByName("Detalle")->asString(), QStringLiteral("Del usuario"));

        EXPECT_EQ(movimientos.post(), c.stored) << movimientos.lastError().message.toStdString();
        if (!c.stored) {
            EXPECT_EQ(movimientos.lastError().kind, db::ErrorKind::RowChanged);
            EXPECT_EQ(movimientos.fieldByName("Detalle")->asString(), QStringLiteral("Del usuario"));
            movimientos.cancel();
        }
        EXPECT_EQ(stored("SELECT detalle" + row), QString::fromLatin1(c.detalle));
        EXPECT_EQ(stored("SELECT haber" + row), QString::fromLatin1(c.haber));
        EXPECT_EQ(movimientos.fieldByName("Detalle")->asString(), QString::fromLatin1(c.detalle));
    }
}

// A view of open movements edits one; while its post's connection is lost, another workstation
// closes it, as a period closing does. The retry does not carry the user's amount onto the closed
// row: it is refused as another user's change, the row as the closing left it, what the user typed
// still on screen.
TEST_F(ReconnectionTest, AnEditIsNotCarriedOntoARowAnotherProgramTookOutOfItsView)
{
    server->value("UPDATE movimientos SET cerrada = 0");
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    movimientos.setFilter(QStringLiteral("Cerrada = False"));
    ASSERT_TRUE(movimientos.setFiltered(true));
    loseNextCommitAt(db::PostgresConnection::CommitStage::Sending,
                     [&] { server->value("UPDATE movimientos SET cerrada = 1 WHERE nroop = 3"); });
    ASSERT_TRUE(movimientos.findKey({3}) && movimientos.edit());
    movimientos.fieldByName("Haber")->setValue(1234.5);
    EXPECT_FALSE(movimientos.post());
    engine().setCommitHook(nullptr);

    EXPECT_FALSE(movimientos.post());
    EXPECT_EQ(movimientos.lastError().kind, db::ErrorKind::RowChanged) << movimientos.lastError().message.toStdString();
    EXPECT_EQ(movimientos.fieldByName("Haber")->asFloat(), 1234.5);
    movimientos.cancel();
    EXPECT_EQ(stored("SELECT haber FROM movimientos WHERE nroop = 3"), QStringLiteral("0"));
    EXPECT_EQ(stored("SELECT cerrada FROM movimientos WHERE nroop = 3"), QStringLiteral("1"));
}

// The new session could not see the lost one end (its host hung, so the end asked of it waited in
// vain): the outcome stays unknown only while that session may still commit. Once it is gone, the
// next operation asks again on the healthy connection and learns the outcome, with no new loss or
// reconnection to bring the question back.
TEST_F(ReconnectionTest, AnOutcomeLeftUnknownBecauseTheLostSessionOutlivedItsEndIsAskedAgainAtTheNextOperation)
{
    QList<bool> told;
    QObject::connect(database.get(), &db::Database::lostCommitSettled, [&](bool stored) { told << stored; });
    int lostPid = 0;
    auto armed = std::make_shared<bool>(true);
    engine().setCommitHook([&, armed](db::PostgresConnection::CommitStage stage) {
        if (!*armed || stage != db::PostgresConnection::CommitStage::Sending)
            return;
        *armed = false;
        lostPid = sessionPid();
        if (ServerSide::freezeSession(lostPid))
            cutNetwork(engine().handle());
    });
    {
        db::Transaction scope(*database);
        ASSERT_TRUE(scope.isActive()) << scope.error().message.toStdString();
        ASSERT_TRUE(database->execute(QStringLiteral("INSERT INTO Movimientos (NroOp, Edificio, Detalle) VALUES (30, 1, 'Nuevo')")));
        EXPECT_FALSE(scope.commit());
        EXPECT_TRUE(scope.error().message.contains(QStringLiteral("no se pudo saber si quedó guardada")))
            << scope.error().message.toStdString();
    }
    engine().setCommitHook(nullptr);
    ASSERT_NE(lostPid, 0);
    ServerSide::thawSession(lostPid);
    server->awaitGone(lostPid);
    ASSERT_TRUE(database->lostCommitPending()) << "the lost session was still there when the program asked";
    EXPECT_TRUE(told.isEmpty());

    // The next operation, on the connection that never broke since.
    db::Transaction next(*database);
    EXPECT_TRUE(next.isActive()) << next.error().message.toStdString();
    EXPECT_EQ(told, QList<bool>{false});
    EXPECT_FALSE(database->lostCommitPending());
    EXPECT_FALSE(database->lastCommitUnknown());
    EXPECT_EQ(stored("SELECT count(*) FROM movimientos WHERE nroop = 30"), QStringLiteral("0"));
}

} // namespace

namespace {

// A read that outlasts the answer wait is given up once: on a new session it would keep the
// window waiting as long again, and the server would run it twice.
TEST_F(ReconnectionTest, AReadThatOutlastsTheAnswerWaitIsGivenUpOnceAndRunOnce)
{
    // Long enough that giving up once, however slow the machine, ends well before a second wait would.
    constexpr int Wait = 5000;
    server->value("CREATE SEQUENCE corridas");
    engine().setAnswerTimeout(Wait);
    QElapsedTimer clock;
    clock.start();
    db::Error error;
    EXPECT_FALSE(database->scalar(QStringLiteral("SELECT nextval('corridas'), pg_sleep(20)"), {}, &error));
    const qint64 waited = clock.elapsed();
    engine().setAnswerTimeout(db::PostgresPipeline::DefaultAnswerTimeoutMs);
    // The program ended the wait, not the server: said so, with what became of the data.
    EXPECT_EQ(error.message,
              QStringLiteral("El servidor no respondió en 5 segundos; la operación se canceló y no se guardó ningún cambio."));
    EXPECT_LT(waited, 2 * Wait);
    EXPECT_EQ(stored("SELECT CASE WHEN is_called THEN last_value ELSE 0 END FROM corridas"), QStringLiteral("1"));
}

// The same for the beginning of an operation that waits for the folder's write lock, which another
// program holds, longer than the answer wait.
TEST_F(ReconnectionTest, AnOperationWhoseBeginningOutlastsTheAnswerWaitIsGivenUpOnce)
{
    constexpr int Wait = 5000;
    const QByteArray writeLock = "1366650738"; // "Quor", the key of the folder's write lock
    server->value("SELECT pg_advisory_lock(" + writeLock + ")");
    engine().setAnswerTimeout(Wait);
    // The server's own wait for a lock (5 s in every session) would otherwise end with this one and
    // answer "bloqueados" first on a loaded machine: here only the program's wait may end it.
    engine().setBusyTimeout(10 * Wait);
    QElapsedTimer clock;
    clock.start();
    {
        db::Transaction scope(*database);
        EXPECT_FALSE(scope.isActive());
        EXPECT_EQ(scope.error().message, QStringLiteral("La operación no pudo comenzar; no se guardó ningún cambio. El "
                                                        "servidor no respondió en 5 segundos; la operación se canceló y "
                                                        "no se guardó ningún cambio."));
    }
    const qint64 waited = clock.elapsed();
    engine().setAnswerTimeout(db::PostgresPipeline::DefaultAnswerTimeoutMs);
    engine().setBusyTimeout(5000); // every session's own, as it was
    server->value("SELECT pg_advisory_unlock(" + writeLock + ")");
    EXPECT_LT(waited, 2 * Wait);
}

// A commit whose answer was lost, and a server that lets the new sessions' calls in and never
// answers them: the question keeps to its limit in all, not per attempt, and the user is told
// that the outcome is unknown.
TEST_F(ReconnectionTest, AskingAboutALostCommitKeepsToItsLimitOnAServerThatDoesNotAnswer)
{
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    UnansweringServer silent;
    loseNextCommitAt(db::PostgresConnection::CommitStage::Sent,
                     [&] { engine().setAddress(silent.in(TestEngine::addressOf(folder.path()))); });
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(movimientos.findKey({1}) && movimientos.edit());
    movimientos.fieldByName("Detalle")->setValue(QStringLiteral("Del usuario"));
    EXPECT_FALSE(movimientos.post());
    const qint64 asked = clock.elapsed();
    engine().setCommitHook(nullptr);
    engine().setAddress(TestEngine::addressOf(folder.path()));
    EXPECT_TRUE(movimientos.lastError().message.contains(QStringLiteral("no se pudo saber si quedó guardada")))
        << movimientos.lastError().message.toStdString();
    EXPECT_LT(asked, db::Database::LostCommitQuestionMs + 1500);
    EXPECT_EQ(stored("SELECT detalle FROM movimientos WHERE nroop = 1"), QStringLiteral("Del usuario"));
}

} // namespace
