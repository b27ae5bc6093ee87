// What the program lets run while it waits for the server (a window that draws itself) must not
// reach the server through the connection that waits: it is refused, and the wait goes on to its
// answer.
#include "TableFixture.h"

#include "tests/TestEngine.h"

#include "platform/db/storage/ServerWait.h"

#include <QElapsedTimer>

namespace {

TEST_F(TableFixture, WhatTheWaitsWatcherAsksOfTheServerIsRefusedAndTheWaitGetsItsAnswer)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server is waited for";
    const QString count = QStringLiteral("SELECT count(*) FROM \"Movimientos\"");
    QStringList refused;
    qint64 longestTold = 0;
    bool ended = false;
    const auto waiting = [&](qint64 waitedMs) {
        longestTold = waitedMs;
        db::Error error;
        if (!database->scalar(count, {}, &error))
            refused << error.message;
    };
    db::ServerWait::setWatcher({waiting, [&] { ended = true; }});
    QElapsedTimer clock;
    clock.start();
    db::Error error;
    const std::optional<QVariant> answer = database->scalar(QStringLiteral("SELECT 7, pg_sleep(1)"), {}, &error);
    const qint64 waited = clock.elapsed();
    db::ServerWait::setWatcher({});

    ASSERT_TRUE(answer) << error.message.toStdString();
    EXPECT_EQ(answer->toInt(), 7);
    ASSERT_FALSE(refused.isEmpty());
    for (const QString &message : std::as_const(refused))
        EXPECT_EQ(message, QStringLiteral("El programa espera todavía la respuesta del servidor de datos a otra operación."));
    // Told of the whole wait as it went, and of its end.
    EXPECT_GE(longestTold, 500);
    EXPECT_LE(longestTold, waited);
    EXPECT_TRUE(ended);
    // Once it is over, the server is reached again.
    EXPECT_EQ(database->scalar(count, {}, &error).value_or(-1).toInt(), 0) << error.message.toStdString();
}

} // namespace
