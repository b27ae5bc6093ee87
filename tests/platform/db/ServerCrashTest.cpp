// The server's process ends at once (a power cut, the kernel ending it for memory) and starts
// again: the program sees a lost connection, never a failure with nothing to say; an operation
// the crash undid is reported not stored; a commit is reported as the restarted server holds it,
// although the server hands out again the numbers of transactions its disk never got.
#include "OwnServerFixture.h"

#include "tests/TestEngine.h"

#include "platform/db/Field.h"
#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/Transaction.h"


#include <libpq-fe.h>

namespace {

// A session of another workstation: what the restarted server holds, and a commit of its own.
QString onServer(const QString &database, const QByteArray &sql)
{
    pg_conn *session = PQconnectdb(("dbname=" + database.toUtf8()).constData());
    PGresult *result = PQexec(session, sql.constData());
    const QString value = PQntuples(result) > 0 ? QString::fromUtf8(PQgetvalue(result, 0, 0)) : QString();
    PQclear(result);
    PQfinish(session);
    return value;
}

// The folder's tables on a server of the test's own, which it may crash. The server keeps the
// durable settings an office's server runs with: with commits answered before they reach the
// disk, a crash may take back one already answered as done.
class ServerCrashTest : public OwnServerFixture
{
protected:
    ServerCrashTest() : OwnServerFixture(true) {}
    void SetUp() override
    {
        OwnServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int n = 1; n <= 3; ++n)
            addMovimiento(n, 1, QStringLiteral("Movimiento %1").arg(n));
    }

    // The server ends at once and starts again; another workstation commits first.
    void crashAndRestart()
    {
        ASSERT_TRUE(testServer(QStringLiteral("crash"), serverFolder));
        ASSERT_TRUE(startServer());
        onServer(databaseName(), "INSERT INTO edificio (cod, nombre) VALUES (" + QByteArray::number(++otherCommits)
                                     + ", 'Otro equipo')");
    }
    QString databaseName() { return TestEngine::addressOf(folder.path()).database; }
    QString stored(const QByteArray &sql) { return onServer(databaseName(), sql); }
    db::PostgresConnection &engine() { return static_cast<db::PostgresConnection &>(db::Statement::engine(*database)); }

    int otherCommits = 0;
};

TEST_F(ServerCrashTest, EveryOperationTheCrashMetIsReportedAsTheRestartedServerHoldsIt)
{
    enum class Crash { BetweenPosts, OnceTheCommitWasSent };
    struct Case {
        const char *name;
        bool inScope;
        bool rowsAhead;
        Crash at;
    };
    const Case cases[] = {
        {"a scope, the server gone between two posts", true, false, Crash::BetweenPosts},
        {"a post alone, the server gone once its commit was sent", false, false, Crash::OnceTheCommitWasSent},
        {"a scope's rows sent ahead, the server gone once its commit was sent", true, true, Crash::OnceTheCommitWasSent},
    };
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    int nroOp = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray count = "SELECT count(*) FROM movimientos WHERE nroop > " + QByteArray::number(nroOp);
        bool armed = c.at == Crash::OnceTheCommitWasSent;
        engine().setCommitHook([&](db::PostgresConnection::CommitStage stage) {
            if (armed && stage == db::PostgresConnection::CommitStage::Sent) {
                armed = false;
                crashAndRestart();
            }
        });
        bool posted = true;
        db::Error told;
        {
            std::optional<db::Transaction> scope;
            if (c.inScope)
                scope.emplace(*database);
            if (c.rowsAhead)
                scope->sendNewRowsAhead();
            for (int row = 0; row < 2 && posted; ++row) {
                if (row == 1 && c.at == Crash::BetweenPosts)
                    crashAndRestart();
                ASSERT_TRUE(movimientos.append());
                movimientos.fieldByName("NroOp")->setValue(++nroOp);
                posted = movimientos.post();
                told = movimientos.lastError();
            }
            if (scope) {
                posted = scope->commit() && posted;
                told = scope->error();
            }
        }
        engine().setCommitHook(nullptr);
        const QString rows = stored(count);
        EXPECT_EQ(posted, rows == QStringLiteral("2")) << told.message.toStdString();
        if (!posted) {
            EXPECT_EQ(rows, QStringLiteral("0"));
            EXPECT_TRUE(told.message.contains(QStringLiteral("no se guardó ningún cambio"))) << told.message.toStdString();
            EXPECT_TRUE(told.message.contains(QStringLiteral("Se perdió la conexión"))) << told.message.toStdString();
            movimientos.cancel();
        }

        // The next operation works on a new session.
        ASSERT_TRUE(movimientos.append());
        movimientos.fieldByName("NroOp")->setValue(nroOp += 10);
        EXPECT_TRUE(movimientos.post()) << movimientos.lastError().message.toStdString();
        nroOp += 10;
    }
}

} // namespace
