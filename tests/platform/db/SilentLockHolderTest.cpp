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

namespace {

const QString Locked = QStringLiteral("Los datos están bloqueados por otro usuario. Intente nuevamente.");

TEST_F(TableFixture, ASessionThatHoldsTheWriteLockSilentlyIsEndedOnceItOutlastsTheLimit)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's session holds the lock while its program is silent";
    struct Case {
        const char *name;
        ServerSide::LockHolder how;
        QByteArray sql;
        bool ended;
    };
    const Case cases[] = {
        {"silent in the middle of its writes", ServerSide::LockHolder::Silent,
         "INSERT INTO movimientos (nroop, edificio, detalle) VALUES (90, 1, 'Del equipo callado')", true},
        {"working on a long statement", ServerSide::LockHolder::Working, "SELECT pg_sleep(30)", false},
    };
    constexpr int Limit = 2000;
    ServerSide server(TestEngine::addressOf(folder.path()).database);
    auto &engine = static_cast<db::PostgresConnection &>(db::Statement::engine(*database));
    engine.setSilentHolderLimit(Limit);
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    int nroOp = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray holder = QByteArray::number(server.holdWriteLock(c.sql, c.how));
        const QByteArray holderAlive = "SELECT count(*) FROM pg_stat_activity WHERE pid = " + holder;
        ASSERT_EQ(server.value(holderAlive), QStringLiteral("1"));
        // The user tries again after each refusal, as told, until the post is stored or the holder
        // has held the lock well past the limit.
        QElapsedTimer clock;
        clock.start();
        QStringList refusals;
        bool posted = false;
        ++nroOp;
        while (!posted && clock.elapsed() < (c.ended ? 60000 : 3 * Limit)) {
            ASSERT_TRUE(movimientos.append());
            movimientos.fieldByName("NroOp")->setValue(nroOp);
            movimientos.fieldByName("Edificio")->setValue(1);
            posted = movimientos.post();
            if (!posted) {
                refusals << movimientos.lastError().message;
                movimientos.cancel();
            }
        }
        EXPECT_EQ(posted, c.ended);
        EXPECT_FALSE(refusals.isEmpty()); // it did hold the lock
        for (const QString &refusal : std::as_const(refusals))
            EXPECT_EQ(refusal, Locked);
        EXPECT_EQ(server.value(holderAlive), c.ended ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(server.value("SELECT count(*) FROM movimientos WHERE nroop = 90"), QStringLiteral("0"));
        EXPECT_EQ(server.value("SELECT count(*) FROM movimientos WHERE nroop = " + QByteArray::number(nroOp)),
                  c.ended ? QStringLiteral("1") : QStringLiteral("0"));
        if (!c.ended)
            server.endSession(holder.toInt());
    }
}

} // namespace
