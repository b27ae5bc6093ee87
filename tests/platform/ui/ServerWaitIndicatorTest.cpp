// A window whose program waits for the server longer than half a second says so, with the seconds
// waited, and draws itself meanwhile; what the user types then does not reach it, and the operation
// ends as it would without the notice.
#include "platform/ui/ServerWaitIndicator.h"

#include "tests/ServerSide.h"
#include "tests/SilentLine.h"
#include "tests/TestEngine.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/ServerWait.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/Transaction.h"
#include "platform/db/storage/PostgresPipeline.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// A part of the window that counts how often it is drawn.
class Drawn : public QWidget
{
public:
    int times = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++times; }
};

// What the test sees each time the layer tells of the wait, after the indicator had its turn.
struct Seen {
    bool noticeBeforeHalfASecond = false;
    QString notice; // its text, once a second was waited
    qint64 noticeAtMs = 0;
    bool noticeInWindow = false;
    bool drawnDuringWait = false;
    bool ended = false;
};

class ServerWaitIndicatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!TestEngine::onServer())
            GTEST_SKIP() << "only a server is waited for";
        database = db::Database::open(folder.path());
        ASSERT_TRUE(database);
        ASSERT_TRUE(database->execute(QStringLiteral("CREATE TABLE Notas (Texto VARCHAR(20))")));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(typed);
        layout->addWidget(drawn);
        window.resize(400, 200);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ui::ServerWaitIndicator::install();
    }
    void TearDown() override { db::ServerWait::setWatcher({}); }

    db::PostgresConnection &engine() { return static_cast<db::PostgresConnection &>(db::Statement::engine(*database)); }

    QTemporaryDir folder;
    std::shared_ptr<db::Database> database;
    QWidget window;
    QLineEdit *typed = new QLineEdit(&window);
    Drawn *drawn = new Drawn;
};

TEST_F(ServerWaitIndicatorTest, ASilentLineIsWaitedForWithANoticeAndTheWindowDrawnButNotTyped)
{
    Seen seen;
    const db::ServerWait::Watcher indicator = db::ServerWait::setWatcher({});
    const auto waiting = [&](qint64 waitedMs) {
        indicator.waiting(waitedMs);
        const QLabel *notice = ui::ServerWaitIndicator::shown();
        if (waitedMs < 500)
            seen.noticeBeforeHalfASecond = seen.noticeBeforeHalfASecond || notice;
        if (waitedMs < 1000 || !notice)
            return;
        if (!seen.notice.isEmpty()) {
            seen.drawnDuringWait = seen.drawnDuringWait || drawn->times > 0;
            return;
        }
        // Once, a second into the wait: the user types, and a part of the window is to be drawn.
        seen.notice = notice->text();
        seen.noticeAtMs = waitedMs;
        seen.noticeInWindow = notice->isVisible() && notice->window() == &window;
        QTest::keyClicks(typed, QStringLiteral("abc"));
        drawn->times = 0;
        drawn->update();
    };
    const auto ended = [&] {
        indicator.ended();
        seen.ended = true;
    };
    db::ServerWait::setWatcher({waiting, ended});

    // A scope that wrote a row, and the line goes silent under its second: what it tells, and
    // what the server kept.
    const auto silentUnderAScope = [this] {
        engine().setAnswerTimeout(3000);
        db::Error failed;
        std::unique_ptr<SilentLine> silent;
        {
            db::Transaction scope(*database);
            EXPECT_TRUE(database->execute(QStringLiteral("INSERT INTO Notas (Texto) VALUES ('uno')")));
            silent = std::make_unique<SilentLine>(engine().handle());
            EXPECT_FALSE(database->execute(QStringLiteral("INSERT INTO Notas (Texto) VALUES ('dos')"), {}, &failed));
            EXPECT_FALSE(scope.commit());
        }
        engine().setAnswerTimeout(db::PostgresPipeline::DefaultAnswerTimeoutMs);
        return failed.message + u'|'
            + ServerSide(TestEngine::addressOf(folder.path()).database).value("SELECT count(*) FROM notas");
    };
    const QString told = silentUnderAScope();

    // The operation ends as it does with nobody watching the wait, once the server answers again.
    db::ServerWait::setWatcher({});
    EXPECT_TRUE(QTest::qWaitFor([this] { return database->scalar(QStringLiteral("SELECT 1")).has_value(); }, 60000));
    EXPECT_EQ(told.toStdString(), silentUnderAScope().toStdString());
    EXPECT_TRUE(told.contains(QStringLiteral("no se guardó ningún cambio")) && told.endsWith(QStringLiteral("|0")))
        << told.toStdString();
    // While it waited: a notice with the seconds waited, in the window in use, shown after half a
    // second and not before; the window drew itself; the keys typed did not reach it.
    EXPECT_FALSE(seen.noticeBeforeHalfASecond);
    const QRegularExpressionMatch notice
        = QRegularExpression(QStringLiteral("^Esperando al servidor de datos… (\\d+) s$")).match(seen.notice);
    ASSERT_TRUE(notice.hasMatch()) << seen.notice.toStdString();
    EXPECT_GE(notice.captured(1).toInt() * 1000, seen.noticeAtMs - 1000);
    EXPECT_LE(notice.captured(1).toInt() * 1000, seen.noticeAtMs + 1000);
    EXPECT_TRUE(seen.noticeInWindow);
    EXPECT_TRUE(seen.drawnDuringWait);
    EXPECT_EQ(typed->text(), QString());
    // Once over, the notice is gone and the window takes keys again.
    EXPECT_TRUE(seen.ended);
    EXPECT_EQ(ui::ServerWaitIndicator::shown(), nullptr);
    QTest::keyClicks(typed, QStringLiteral("abc"));
    EXPECT_EQ(typed->text(), QStringLiteral("abc"));
}

// A commit whose answer does not come, then the question of its outcome on a server that lets no
// session in: one wait for the user, from the commit to the answer. The notice's count goes on and
// never back, the notice goes once, and what a window keeps up to date by a timer (a clock) goes
// on meanwhile.
TEST_F(ServerWaitIndicatorTest, ACommitAndTheQuestionOfItsOutcomeAreOneWaitAndAClockGoesOnMeanwhile)
{
    QList<int> counts;
    int ends = 0;
    int clockUpdates = 0;
    QObject clock;
    ui::ServerWaitIndicator::keepUpdated(&clock, [&clockUpdates] { ++clockUpdates; });
    const db::ServerWait::Watcher indicator = db::ServerWait::setWatcher({});
    const auto waiting = [&](qint64 waitedMs) {
        indicator.waiting(waitedMs);
        static const QRegularExpression seconds(QStringLiteral("… (\\d+) s$"));
        if (const QLabel *notice = ui::ServerWaitIndicator::shown())
            counts << seconds.match(notice->text()).captured(1).toInt();
    };
    db::ServerWait::setWatcher({waiting, [&] {
                                    indicator.ended();
                                    ++ends;
                                }});
    const ServerSide server(TestEngine::addressOf(folder.path()).database);
    std::unique_ptr<SilentLine> silent;
    engine().setAnswerTimeout(1500);
    engine().setCommitHook([&](db::PostgresConnection::CommitStage stage) {
        if (stage != db::PostgresConnection::CommitStage::Sent || silent)
            return;
        server.allowConnections(false);
        silent = std::make_unique<SilentLine>(engine().handle());
    });
    db::Error failed;
    QElapsedTimer waited;
    {
        db::Transaction scope(*database);
        EXPECT_TRUE(database->execute(QStringLiteral("INSERT INTO Notas (Texto) VALUES ('uno')")));
        waited.start();
        EXPECT_FALSE(scope.commit());
        failed = scope.error();
    }
    const qint64 waitedSeconds = waited.elapsed() / 1000;
    engine().setCommitHook(nullptr);
    engine().setAnswerTimeout(db::PostgresPipeline::DefaultAnswerTimeoutMs);
    server.allowConnections(true);
    db::ServerWait::setWatcher({});

    EXPECT_TRUE(failed.message.contains(QStringLiteral("no se pudo saber si quedó guardada"))) << failed.message.toStdString();
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_TRUE(std::is_sorted(counts.cbegin(), counts.cend())) << "the count started again";
    // One count from the commit to the answer: it reaches the whole wait, give or take the second
    // the notice last showed (the question's own length depends on how the server refuses).
    EXPECT_GE(counts.last() + 2, waitedSeconds);
    EXPECT_EQ(ends, 1);
    EXPECT_GT(clockUpdates, 0);
}

} // namespace
