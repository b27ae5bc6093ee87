// What a post costs on the server's network, and that sending the statements together keeps what
// a failed statement undoes.

#include "OtherConnection.h"
#include "OwnServerFixture.h"
#include "tests/TestEngine.h"

#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/Transaction.h"

#include <optional>

namespace {

// The round trips `work` makes to the server.
qint64 roundTripsOf(db::Database &database, const std::function<void()> &work)
{
    const auto &server = dynamic_cast<const db::PostgresConnection &>(db::Statement::engine(database));
    const qint64 before = server.roundTrips();
    work();
    return server.roundTrips() - before;
}

// Round trips of reads, counted on a server of the test's own: on the suite's shared server the
// other tests commit all the time, and each commit noticed rightly makes a held window be read again.
class ReadRoundTrips : public OwnServerFixture
{
};

// The round trips of `work` (which reads, and writes nothing; `prepare` uncounted before it) once
// it noticed no other program's commit: one anywhere on the server (the tests of other folders)
// rightly makes a window read again, so on a busy server both are made again, fifty times at
// most, until `work` noticed none.
std::optional<qint64> roundTripsAlone(db::Database &database, const std::function<void()> &work,
                                      const std::function<void()> &prepare = {})
{
    for (int time = 0; time < 50; ++time) {
        if (prepare)
            prepare();
        const quint64 version = database.knownDataVersion();
        const qint64 trips = roundTripsOf(database, work);
        if (database.knownDataVersion() == version)
            return trips;
    }
    return std::nullopt;
}

bool appendMovimiento(db::Table &movimientos, int nroOp)
{
    return movimientos.append() && movimientos.fieldByName("NroOp")->setValue(nroOp)
        && movimientos.fieldByName("Edificio")->setValue(1) && movimientos.fieldByName("Fecha")->setValue(QDate(2024, 1, 2))
        && movimientos.fieldByName("Detalle")->setValue(QStringLiteral("Expensas %1").arg(nroOp))
        && movimientos.fieldByName("Haber")->setValue(10.5) && movimientos.fieldByName("Cerrada")->setValue(false)
        && movimientos.post();
}

} // namespace

TEST_F(TableFixture, APostCostsOneRoundTripForEachStatementItNeeds)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "round trips to a server";
    db::Table &movimientos = openTable("Movimientos.DB");
    // The first post of a table object reads its declaration and prepares its statements.
    ASSERT_TRUE(appendMovimiento(movimientos, 1)) << movimientos.lastError().message.toStdString();

    // Inside a scope: the insert alone, its unit's savepoint sent with it.
    {
        db::Transaction scope(*database);
        ASSERT_TRUE(appendMovimiento(movimientos, 2));
        EXPECT_EQ(roundTripsOf(*database, [&] { ASSERT_TRUE(appendMovimiento(movimientos, 3)); }), 1);
        ASSERT_TRUE(scope.commit());
    }
    // Alone: the transaction's begin and write lock with the insert, then the commit; the row
    // written is not read back.
    EXPECT_EQ(roundTripsOf(*database, [&] { ASSERT_TRUE(appendMovimiento(movimientos, 4)); }), 2);
    // An edit reads the row afresh; its post sends the begin, the write lock, the update and the
    // commit together.
    EXPECT_EQ(roundTripsOf(*database,
                           [&] {
                               ASSERT_TRUE(movimientos.edit());
                               ASSERT_TRUE(movimientos.fieldByName("Detalle")->setValue("Corregido"));
                               ASSERT_TRUE(movimientos.post());
                           }),
              2);
    // A post its rule refuses sends nothing: its transaction had not reached the server.
    movimientos.events.onWrite = [](db::Table &) { throw db::Abort{}; };
    EXPECT_EQ(roundTripsOf(*database, [&] { ASSERT_FALSE(appendMovimiento(movimientos, 9)); }), 0);
    movimientos.cancel();
    // "Last number plus one" taken as the row is written, under the lock it is read with.
    movimientos.events.onWrite = [](db::Table &t) { t.fieldByName("NroOp")->setValue(t.maximum("NroOp").toInt() + 1); };
    EXPECT_EQ(roundTripsOf(*database, [&] { ASSERT_TRUE(appendMovimiento(movimientos, 0)); }), 3);
    EXPECT_EQ(movimientos.fieldByName("NroOp")->asInteger(), 5);
    EXPECT_EQ(movimientos.fieldByName("Detalle")->asString(), "Expensas 0"); // the buffer as written
}

TEST_F(TableFixture, AFailedStatementInsideAScopeUndoesOnlyItselfAndAFailedPostItsWholeUnit)
{
    db::Table &edificios = openTable("Edificio.DB");
    {
        db::Transaction scope(*database);
        addEdificio(1, "Uno");
        db::Error error;
        EXPECT_FALSE(database->execute("INSERT INTO \"Edificio\" (COD) VALUES (1)", {}, &error));
        EXPECT_EQ(error.kind, db::ErrorKind::KeyViolation);
        EXPECT_FALSE(database->scalar("SELECT \"NoHay\" FROM \"Edificio\"", {}, &error));
        EXPECT_EQ(error.kind, db::ErrorKind::FieldMissing);
        // The post's number is taken by its own rule and then refused by the key: the unit is
        // undone whole, the scope goes on.
        edificios.events.onWrite = [this](db::Table &) { addEdificio(9, "Del número"); };
        ASSERT_TRUE(edificios.append());
        ASSERT_TRUE(edificios.fieldByName("COD")->setValue(1));
        EXPECT_FALSE(edificios.post());
        EXPECT_EQ(edificios.lastError().kind, db::ErrorKind::KeyViolation);
        edificios.events.onWrite = nullptr;
        ASSERT_TRUE(edificios.fieldByName("COD")->setValue(2));
        ASSERT_TRUE(edificios.post()) << edificios.lastError().message.toStdString();
        ASSERT_TRUE(scope.commit()) << scope.error().message.toStdString();
    }
    EXPECT_EQ(column(edificios, "COD"), (QList<QVariant>{1, 2}));
}

TEST_F(TableFixture, AUnitThatGoesOnAfterAFailedStatementIsNeverReportedStoredWhenItIsNot)
{
    db::Error error;
    const bool ok = database->atomically(
        [this](db::Error *) {
            addEdificio(1, "Uno");
            database->execute("INSERT INTO \"Edificio\" (COD) VALUES (1)"); // fails; the unit does not look
            return true;
        },
        &error);
    // SQLite undoes the failed statement alone; the server spoils the unit, and says so.
    EXPECT_EQ(ok, countRows("Edificio") == 1);
    EXPECT_EQ(ok, !TestEngine::onServer());
    EXPECT_FALSE(database->inTransaction());
}

// A post's rule writes and then runs a unit of its own that writes nothing: the post's update no
// longer goes alone, and when it misses its row (another program changed it) the rule's write is
// undone with it.
TEST_F(TableFixture, APostWhoseRuleWroteIsUndoneWholeWhenItsUpdateMissesItsRow)
{
    addMovimiento(1, 1, QStringLiteral("Original"));
    db::Table &movimientos = openTable("Movimientos.DB");
    ASSERT_TRUE(movimientos.first() && movimientos.edit());
    movimientos.fieldByName("Detalle")->setValue(QStringLiteral("Del usuario"));
    OtherConnection other(folder.path());
    ASSERT_TRUE(other.exec(QStringLiteral("UPDATE movimientos SET detalle = 'Del otro' WHERE nroop = 1")));
    movimientos.events.onWrite = [this](db::Table &) {
        addEdificio(9, QStringLiteral("De la regla"));
        database->atomically([](db::Error *) { return true; });
    };
    EXPECT_FALSE(movimientos.post());
    EXPECT_EQ(movimientos.lastError().kind, db::ErrorKind::RowChanged) << movimientos.lastError().message.toStdString();
    EXPECT_EQ(countRows("Edificio"), 0);
}

// The server keeps a bounded number of prepared statements per connection: once they are all
// taken they are forgotten, also between rows an operation sends ahead, and everything still runs.
TEST_F(TableFixture, MoreStatementTextsThanTheConnectionKeepsPreparedStillRun)
{
    constexpr int Texts = 300;
    db::Table &movimientos = openTable("Movimientos.DB");
    db::Transaction scope(*database);
    scope.sendNewRowsAhead();
    for (int i = 0; i < Texts; ++i) {
        ASSERT_TRUE(appendMovimiento(movimientos, 2 * i + 1)) << movimientos.lastError().message.toStdString();
        ASSERT_EQ(database->scalar(QStringLiteral("SELECT count(*) + %1 FROM \"Movimientos\"").arg(i))->toInt(), 3 * i + 1);
        ASSERT_TRUE(appendMovimiento(movimientos, 2 * i + 2)) << movimientos.lastError().message.toStdString();
    }
    ASSERT_TRUE(scope.commit()) << scope.error().message.toStdString();
    EXPECT_EQ(countRows("Movimientos"), 2 * Texts);
}

TEST_F(ReadRoundTrips, OpeningATableTheConnectionHasReadAsksWhetherLayoutsOrRowsChangedWithItsFirstRows)
{
    addMovimiento(1, 1, QStringLiteral("Uno"));
    openTable("Movimientos.DB");
    const auto openAgain = [&] {
        auto again = std::make_unique<db::Table>();
        again->setDatabase(database);
        again->setTableName("Movimientos.DB");
        return again;
    };
    // The mark of the layouts with another program's commits goes with the first rows; the ends
    // and a row found by its key cost one round trip each, another program's commits looked for.
    auto again = openAgain();
    EXPECT_EQ(roundTripsOf(*database, [&] { ASSERT_TRUE(again->open()); }), 1);
    EXPECT_EQ(again->fieldByName("Detalle")->asString(), "Uno");
    EXPECT_EQ(roundTripsAlone(*database, [&] { ASSERT_TRUE(again->first() && again->last()); }), 2);
    EXPECT_EQ(roundTripsOf(*database, [&] { ASSERT_TRUE(again->locate("NroOp", {1})); }), 1);
    // Another program's new column is seen by the opening that follows, on the layout read again;
    // the next one goes back to one round trip.
    OtherConnection other(folder.path());
    ASSERT_TRUE(other.exec(QStringLiteral("ALTER TABLE movimientos ADD COLUMN extra INTEGER")));
    ASSERT_TRUE(other.exec(QStringLiteral("UPDATE movimientos SET extra = 7")));
    auto changed = openAgain();
    ASSERT_TRUE(changed->open()) << changed->lastError().message.toStdString();
    ASSERT_TRUE(changed->findField("extra"));
    EXPECT_EQ(changed->findField("extra")->asInteger(), 7);
    auto afterwards = openAgain();
    EXPECT_EQ(roundTripsOf(*database, [&] { ASSERT_TRUE(afterwards->open()); }), 1);
    // A table another program dropped meanwhile is missing, as the opening says.
    ASSERT_TRUE(other.exec(QStringLiteral("DROP TABLE movimientos")));
    auto dropped = openAgain();
    EXPECT_FALSE(dropped->open());
    EXPECT_EQ(dropped->lastError().kind, db::ErrorKind::TableMissing) << dropped->lastError().message.toStdString();
}

TEST_F(ReadRoundTrips, AWalkReadsGrowingWindowsEachInOneRoundTripWithAnotherProgramsCommitsLookedFor)
{
    constexpr int Rows = 4000;
    // A table whose rows may hold texts of any length beside the ledger.
    ASSERT_TRUE(database->createTable({QStringLiteral("Notas"),
                                       {{QStringLiteral("NroOp"), db::FieldType::Integer}, {QStringLiteral("Texto"), db::FieldType::Memo}},
                                       {QStringLiteral("NroOp")},
                                       {}}));
    for (const char *table : {"Movimientos", "Notas"})
        ASSERT_TRUE(database->execute(QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %1) "
                                                     "INSERT INTO \"%2\" (\"NroOp\") SELECT n FROM s")
                                          .arg(Rows)
                                          .arg(QLatin1String(table))));
    // After the first window of 64 rows (a server's), windows of 128, 256, 512 and 1024, then one
    // of 2048 that reaches the view's end; the step past the end asks only whether another program
    // committed rows beyond it. Read back, the window that reaches the start also reads the rows
    // with no key, which come first. Rows that may hold long texts keep to windows of 256.
    const struct {
        const char *table;
        bool backward;
        qint64 roundTrips;
    } walks[] = {{"Movimientos.DB", false, 6}, {"Movimientos.DB", true, 7}, {"Notas.DB", false, 17}};
    for (const auto &walk : walks) {
        SCOPED_TRACE(std::string(walk.table) + (walk.backward ? " backward" : " forward"));
        db::Table &table = openTable(QString::fromLatin1(walk.table));
        QList<int> seen;
        const std::optional<qint64> alone = roundTripsAlone(
            *database,
            [&] {
                for (; !(walk.backward ? table.bof() : table.eof()); walk.backward ? table.prior() : table.next())
                    seen << int(table.fieldByName("NroOp")->asInteger());
            },
            [&] {
                seen.clear();
                ASSERT_TRUE(walk.backward ? table.last() : table.first());
            });
        ASSERT_EQ(seen.size(), Rows);
        for (int i = 0; i < Rows; ++i)
            ASSERT_EQ(seen.at(i), walk.backward ? Rows - i : i + 1) << "row " << i;
        EXPECT_EQ(alone, walk.roundTrips) << "every walk noticed another program's commit";
    }
}
