// An operation that lets its own new rows go ahead (Transaction::sendNewRowsAhead): on a server
// they are sent without waiting for each answer, and the operation still stores all of its rows
// or none, with the refused row's reason.

#include "TableFixture.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"

#include "platform/db/Field.h"
#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/Transaction.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

namespace {

bool appendEdificio(db::Table &edificios, int cod)
{
    return edificios.append() && edificios.fieldByName("COD")->setValue(cod)
        && edificios.fieldByName("NOMBRE")->setValue(QStringLiteral("Edificio %1").arg(cod)) && edificios.post();
}

bool appendPropietario(db::Table &propietarios, int cod)
{
    return propietarios.append() && propietarios.fieldByName("COD")->setValue(cod) && propietarios.fieldByName("EDIFICIO")->setValue(cod % 7)
        && propietarios.fieldByName("NOMBRE")->setValue(QStringLiteral("Propietario %1").arg(cod)) && propietarios.post();
}

// The values of `sql`'s rows, each row's columns joined by '|'.
QStringList rowsOf(db::Database &database, const QString &sql)
{
    QStringList rows;
    db::Statement statement(database, sql);
    while (statement.next()) {
        QStringList row;
        for (int c = 0; c < statement.columnCount(); ++c)
            row << statement.value(c).toString();
        rows << row.join(u'|');
    }
    return rows;
}

} // namespace

TEST_F(TableFixture, ARowSentAheadThatIsRefusedFailsTheWholeOperationWithItsReason)
{
    addEdificio(5, "Cinco");
    db::Table &edificios = openTable("Edificio.DB");
    // As an operation does: it stops at the first failure, or at its commit.
    db::Error failure;
    {
        db::Transaction scope(*database);
        scope.sendNewRowsAhead();
        bool posted = true;
        for (int cod : {1, 2, 5, 6}) {
            posted = appendEdificio(edificios, cod);
            if (!posted) {
                failure = edificios.lastError();
                edificios.cancel();
                break;
            }
        }
        if (posted && !scope.commit())
            failure = scope.error();
    }
    EXPECT_EQ(failure.kind, db::ErrorKind::KeyViolation) << failure.message.toStdString();
    EXPECT_EQ(column(edificios, "COD"), (QList<QVariant>{5}));
    EXPECT_EQ(edificios.fieldByName("NOMBRE")->asString(), "Cinco");
    EXPECT_FALSE(database->inTransaction());

    // The next operation on the same connection stores what it sends.
    {
        db::Transaction scope(*database);
        scope.sendNewRowsAhead();
        ASSERT_TRUE(appendEdificio(edificios, 1));
        ASSERT_TRUE(appendEdificio(edificios, 2));
        ASSERT_TRUE(scope.commit()) << scope.error().message.toStdString();
    }
    EXPECT_EQ(column(edificios, "COD"), (QList<QVariant>{1, 2, 5}));
}

TEST_F(TableFixture, ARowSentAheadRefusedAtAReadBeforeTheCommitStillFailsTheOperation)
{
    addEdificio(5, "Cinco");
    db::Table &edificios = openTable("Edificio.DB");
    bool stored = false;
    {
        db::Transaction scope(*database);
        scope.sendNewRowsAhead();
        const bool posted = appendEdificio(edificios, 5);
        // A look for other programs' commits reads the answers of the rows sent ahead.
        database->dataVersion();
        stored = posted && scope.commit();
    }
    EXPECT_FALSE(stored);
    EXPECT_EQ(countRows("Edificio"), 1);
    EXPECT_FALSE(database->inTransaction());
}

TEST_F(TableFixture, RowsSentAheadAreReadAndEditedInTheirOperationByTheirRowNumbers)
{
    db::Table &edificios = openTable("Edificio.DB");
    {
        db::Transaction scope(*database);
        scope.sendNewRowsAhead();
        for (int cod = 1; cod <= 40; ++cod)
            ASSERT_TRUE(appendEdificio(edificios, cod)) << edificios.lastError().message.toStdString();
        // A read waits for what went ahead.
        EXPECT_EQ(countRows("Edificio"), 40);
        // The row just posted is found again by the number it was given.
        ASSERT_TRUE(edificios.edit()) << edificios.lastError().message.toStdString();
        ASSERT_TRUE(edificios.fieldByName("NOMBRE")->setValue("Corregido"));
        ASSERT_TRUE(edificios.post()) << edificios.lastError().message.toStdString();
        ASSERT_TRUE(edificios.locate("COD", {7}));
        ASSERT_TRUE(edificios.deleteRecord());
        ASSERT_TRUE(scope.commit()) << scope.error().message.toStdString();
    }
    EXPECT_EQ(countRows("Edificio"), 39);
    EXPECT_EQ(database->scalar("SELECT NOMBRE FROM \"Edificio\" WHERE COD = 40")->toString(), "Corregido");
    EXPECT_EQ(database->scalar("SELECT count(*) FROM \"Edificio\" WHERE COD = 7")->toInt(), 0);
    // Row numbers keep the order of the posts.
    QList<QVariant> byRowNumber;
    db::Statement rows(*database, "SELECT COD FROM \"Edificio\" ORDER BY rowid");
    while (rows.next())
        byRowNumber << rows.value(0);
    ASSERT_EQ(byRowNumber.size(), 39);
    EXPECT_EQ(byRowNumber.first().toInt(), 1);
    EXPECT_EQ(byRowNumber.last().toInt(), 40);
    EXPECT_TRUE(std::is_sorted(byRowNumber.cbegin(), byRowNumber.cend(),
                               [](const QVariant &a, const QVariant &b) { return a.toInt() < b.toInt(); }));
}

TEST_F(TableFixture, ARowTheUserBeganBeforeTheOperationIsRefusedAtItsPostAndKeepsWhatWasTyped)
{
    addEdificio(5, "Cinco");
    db::Table &edificios = openTable("Edificio.DB");
    ASSERT_TRUE(edificios.append());
    ASSERT_TRUE(edificios.fieldByName("COD")->setValue(5) && edificios.fieldByName("NOMBRE")->setValue("Tipeado"));
    db::Transaction scope(*database);
    scope.sendNewRowsAhead();
    EXPECT_FALSE(edificios.post());
    EXPECT_EQ(edificios.lastError().kind, db::ErrorKind::KeyViolation);
    EXPECT_EQ(edificios.state(), db::Table::State::Insert);
    EXPECT_EQ(edificios.fieldByName("NOMBRE")->asString(), "Tipeado");
    // The failed post undid only itself.
    ASSERT_TRUE(edificios.fieldByName("COD")->setValue(6));
    ASSERT_TRUE(edificios.post()) << edificios.lastError().message.toStdString();
    ASSERT_TRUE(scope.commit()) << scope.error().message.toStdString();
    EXPECT_EQ(column(edificios, "COD"), (QList<QVariant>{5, 6}));
}

TEST_F(TableFixture, APostThatFailsAfterItsRowWentAheadLeavesNoPartOfItsRow)
{
    db::Table &edificios = openTable("Edificio.DB");
    int posts = 0;
    database->setFailureHook([&](db::Database::FailurePoint point) { return point == db::Database::FailurePoint::Post && ++posts == 2; });
    bool committed = false;
    {
        db::Transaction scope(*database);
        scope.sendNewRowsAhead();
        ASSERT_TRUE(appendEdificio(edificios, 1));
        EXPECT_FALSE(appendEdificio(edificios, 2));
        edificios.cancel();
        database->setFailureHook(nullptr);
        const bool goesOn = appendEdificio(edificios, 3);
        committed = goesOn && scope.commit();
    }
    // SQLite undoes the failed post alone; on the server a row that went ahead without a savepoint
    // of its own takes the whole operation with it, which then says so. Never a part of it.
    EXPECT_TRUE(committed || TestEngine::onServer());
    EXPECT_EQ(column(edificios, "COD"), committed ? (QList<QVariant>{1, 3}) : QList<QVariant>{});
    EXPECT_FALSE(database->inTransaction());
}

TEST_F(TableFixture, RowsSentAheadCostRoundTripsOnlyForTheirNumbers)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "round trips to a server";
    db::Table &edificios = openTable("Edificio.DB");
    ASSERT_TRUE(appendEdificio(edificios, 1000)); // the first post reads the table's declaration
    const auto &server = dynamic_cast<const db::PostgresConnection &>(db::Statement::engine(*database));
    db::Transaction scope(*database);
    scope.sendNewRowsAhead();
    const qint64 before = server.roundTrips();
    for (int cod = 1; cod <= 100; ++cod)
        ASSERT_TRUE(appendEdificio(edificios, cod));
    // Numbers reserved in growing blocks (1, 2, 4, ... 64), each reservation waiting for the rows
    // sent before it; the commit goes with the last rows.
    EXPECT_LE(server.roundTrips() - before, 13);
    ASSERT_TRUE(scope.commit()) << scope.error().message.toStdString();
    EXPECT_LE(server.roundTrips() - before, 14);
    EXPECT_EQ(countRows("Edificio"), 101);
}

// Rows sent ahead reach the server as soon as a statement of them is full, so that it stores them
// while the operation makes the next ones, rather than all at once when an answer is awaited.
TEST_F(TableFixture, RowsSentAheadReachTheServerBeforeAnyAnswerIsAwaited)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "rows sent ahead to a server";
    db::Table &edificios = openTable("Edificio.DB");
    const ServerSide server(TestEngine::addressOf(folder.path()).database);
    const QByteArray lastStatement = "SELECT query FROM pg_stat_activity WHERE datname = current_database() "
                                     "AND pid <> pg_backend_pid()";
    db::Transaction scope(*database);
    scope.sendNewRowsAhead();
    // Row numbers reserved in blocks of 1, 2, 4 ... 128 (each reservation waits for its answer),
    // then one of 256, after which a statement's worth of rows (128) is sent, with no answer
    // awaited until the commit.
    for (int cod = 1; cod <= 255 + 128; ++cod)
        ASSERT_TRUE(appendEdificio(edificios, cod)) << edificios.lastError().message.toStdString();
    // What the server does with what it was sent comes when it comes: a loaded machine can take
    // seconds. The bound only keeps a server that never gets the rows from hanging the test.
    const QDeadlineTimer bound(60000);
    while (!server.value(lastStatement).startsWith(QLatin1String("INSERT")) && !bound.hasExpired())
        QThread::msleep(10);
    EXPECT_TRUE(server.value(lastStatement).startsWith(QLatin1String("INSERT"))) << server.value(lastStatement).toStdString();
    ASSERT_TRUE(scope.commit()) << scope.error().message.toStdString();
    EXPECT_EQ(countRows("Edificio"), 255 + 128);
}

// On a server, rows sent ahead into one table one after another travel many to a statement: an
// operation posts as many rows as fill several such statements and some more, into two tables
// (all of one, then all of the other, or by turns), and either commits, or meets a refused row (a
// building code already taken) anywhere among them, or gives up before its commit. Every row is
// stored with its values in the order posted, or none is.
TEST_F(TableFixture, ManyRowsSentAheadIntoTwoTablesAreStoredWholeOrNotAtAll)
{
    constexpr int Taken = 30000;
    struct Case {
        int rows;
        int refused; // the post whose building takes code Taken; 0 for none
        bool commits;
        bool byTurns;
    };
    const Case cases[] = {{1, 0, true, false},    {127, 0, true, false}, {128, 0, true, false},  {129, 0, true, false},
                          {300, 0, true, false},  {300, 1, true, false}, {300, 129, true, false}, {300, 300, true, false},
                          {129, 128, true, true}, {129, 0, true, true},  {129, 0, false, false}};
    addEdificio(Taken, "Tomado");
    db::Table &edificios = openTable("Edificio.DB");
    db::Table &propietarios = openTable("Propieta.DB");
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows" << (c.byTurns ? " by turns" : "") << ", refused " << c.refused
                                        << (c.commits ? "" : ", given up"));
        ASSERT_TRUE(database->execute(QStringLiteral("DELETE FROM \"Edificio\" WHERE COD <> %1").arg(Taken)));
        ASSERT_TRUE(database->execute(QStringLiteral("DELETE FROM \"Propieta\"")));
        QList<std::pair<db::Table *, int>> posts;
        for (int n = 1; n <= c.rows; ++n)
            posts << std::pair(&edificios, n) << std::pair(&propietarios, n);
        if (!c.byTurns)
            std::stable_partition(posts.begin(), posts.end(), [&](const auto &post) { return post.first == &edificios; });
        db::Error failure;
        bool committed = false;
        {
            db::Transaction scope(*database);
            scope.sendNewRowsAhead();
            bool posted = true;
            for (const auto &[table, n] : std::as_const(posts)) {
                posted = table == &edificios ? appendEdificio(edificios, n == c.refused ? Taken : n) : appendPropietario(propietarios, n);
                if (!posted) {
                    failure = table->lastError();
                    table->cancel();
                    break;
                }
            }
            if (posted && c.commits) {
                committed = scope.commit();
                failure = scope.error();
            }
        }
        EXPECT_FALSE(database->inTransaction());
        if (c.refused > 0) {
            EXPECT_EQ(failure.kind, db::ErrorKind::KeyViolation) << failure.message.toStdString();
            EXPECT_FALSE(committed);
        } else {
            EXPECT_EQ(committed, c.commits) << failure.message.toStdString();
        }
        QStringList buildings{QStringLiteral("%1|Tomado").arg(Taken)}, owners;
        for (int n = 1; committed && n <= c.rows; ++n) {
            buildings << QStringLiteral("%1|Edificio %1").arg(n);
            owners << QStringLiteral("%1|%2|Propietario %1").arg(n).arg(n % 7);
        }
        EXPECT_EQ(rowsOf(*database, "SELECT COD, NOMBRE FROM \"Edificio\" ORDER BY rowid"), buildings);
        EXPECT_EQ(rowsOf(*database, "SELECT COD, EDIFICIO, NOMBRE FROM \"Propieta\" ORDER BY rowid"), owners);
    }
}
