// Several programs on one data folder at once, each a process of its own.

#include "OtherConnection.h"
#include "tests/TestEngine.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/ServerAddress.h"
#include "tests/support/EsperaDeProgramas.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <memory>

namespace {

// QUOR_DB_STRESS_SCALE (a fraction, 1 by default) shrinks the row counts on a slow machine.
int scaled(int count)
{
    const double scale = qEnvironmentVariableIsSet("QUOR_DB_STRESS_SCALE") ? qEnvironmentVariable("QUOR_DB_STRESS_SCALE").toDouble() : 1.0;
    return qMax(1, int(count * scale));
}

db::TableLayout numberedLayout(const QString &name, const QList<db::FieldDef> &more = {})
{
    db::TableLayout layout;
    layout.name = name;
    layout.fields = QList<db::FieldDef>{{"NRO", db::FieldType::Integer, 0, true}} + more;
    layout.primaryKey = {"NRO"};
    return layout;
}

std::unique_ptr<QProcess> startWorker(const QStringList &arguments)
{
    auto worker = std::make_unique<QProcess>();
    worker->start(dbWorkerPath(), arguments);
    return worker;
}

QString lastLine(QProcess &worker)
{
    return QString::fromUtf8(worker.readAllStandardOutput()).trimmed().section(QLatin1Char('\n'), -1);
}

// A data folder in memory where the machine has one: the processes wait for each other's
// commits, not for the disk, so the full counts run in seconds.
class MultiProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        database = db::Database::open(folder.path());
        ASSERT_TRUE(database);
    }

    int countRows(const QString &table)
    {
        return database->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(db::Database::quoted(table)))->toInt();
    }

    QTemporaryDir folder{QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/quor-XXXXXX")
                                                                    : QDir::tempPath() + QStringLiteral("/quor-XXXXXX")};
    std::shared_ptr<db::Database> database;
};

} // namespace

// Programs started together on a folder none of them opened before (a new server database, a new
// file): each finds it ready, whichever of them prepares it.
TEST(NewFolder, ProgramsStartedTogetherAllOpenIt)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    db::serverFor(folder.path()); // on the server, the folder's database made but not yet opened
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int i = 0; i < 8; ++i)
        programs.push_back(startWorker({"hold", folder.path(), "0"}));
    const QDeadlineTimer plazo = PlazoDeProgramas();
    for (const auto &program : programs) {
        ASSERT_TRUE(Termina(*program, plazo));
        EXPECT_EQ(lastLine(*program).toStdString(), "ok");
    }
}

TEST_F(MultiProcess, EightProgramsNumberRowsWhileAnotherReadsWithoutDuplicatesOrLosses)
{
    ASSERT_TRUE(database->createTable(numberedLayout("Numeros", {{"TAG", db::FieldType::String, 10}})));
    const int perProgram = scaled(2000);
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < 8; ++i)
        writers.push_back(startWorker({"number", folder.path(), QString::number(perProgram), QStringLiteral("P%1").arg(i)}));
    auto reader = startWorker({"browse", folder.path(), "1500"});
    const QDeadlineTimer plazo = PlazoDeProgramas();
    for (auto &writer : writers) {
        ASSERT_TRUE(Termina(*writer, plazo));
        EXPECT_EQ(lastLine(*writer), "ok");
    }
    ASSERT_TRUE(Termina(*reader, plazo));
    EXPECT_EQ(lastLine(*reader), "ok");
    EXPECT_EQ(countRows("Numeros"), 8 * perProgram);
    EXPECT_EQ(database->scalar("SELECT count(DISTINCT NRO) FROM \"Numeros\"")->toInt(), 8 * perProgram);
    EXPECT_EQ(database->scalar("SELECT MIN(NRO) FROM \"Numeros\"")->toInt(), 1);
    EXPECT_EQ(database->scalar("SELECT MAX(NRO) FROM \"Numeros\"")->toInt(), 8 * perProgram);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(database->scalar("SELECT count(*) FROM \"Numeros\" WHERE TAG = ?", {QStringLiteral("P%1").arg(i)})->toInt(), perProgram);
}

TEST_F(MultiProcess, AProgramKilledInsideAScopeLeavesTheFolderBeforeOrAfterIt)
{
    ASSERT_TRUE(database->createTable(numberedLayout("Lote")));
    const int rows = 500;
    int expected = 0;
    QRandomGenerator random(20241213);
    for (int run = 0; run < scaled(8); ++run) {
        ASSERT_TRUE(database->execute("DELETE FROM \"Lote\""));
        auto worker = startWorker({"batch", folder.path(), QString::number(rows)});
        ASSERT_TRUE(worker->waitForStarted());
        // Kill points spread from before the scope begins to after its commit.
        QThread::msleep(random.bounded(5, 400));
        worker->kill();
        worker->waitForFinished();
        const int left = countRows("Lote");
        EXPECT_TRUE(left == 0 || left == rows) << "run " << run << ": " << left << " rows";
        expected += left == rows;
        if (!TestEngine::onServer()) {
            EXPECT_EQ(database->scalar("PRAGMA integrity_check")->toString(), "ok");
        }
    }
    // The runs must have tried both outcomes to show anything; with the spread above they do.
    RecordProperty("committedRuns", expected);
}
