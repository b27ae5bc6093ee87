/*
 * Exercises table maintenance on a real data folder: copying a table's structure, moving rows
 * between tables in each batch mode, rebuilding indexes and packing. Every test starts from a
 * fresh temporary folder holding one table of three rows, runs the operations on it, then reads
 * the tables back as short strings to compare. Table names are passed in varying forms (with a
 * path, an extension or another case), and all of them must reach the same table. Failures are
 * checked by their error kind and, where rows could be lost, by what remains in the tables. The
 * last test needs a server and is skipped otherwise.
 */
#include "platform/db/storage/Database.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/Maintenance.h"
#include "platform/db/storage/Transaction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using db::FieldType;
using db::Maintenance;
using Mode = db::Maintenance::BatchMode;

namespace {

// The layout shared by source and destination tables. Its key has two fields and its second index
// is descending over two fields, so a copy that lost the field order or the direction would show.
// The order of the four fields matters too: insert() gives its values by position.
db::TableLayout liquidacion(const QString &name)
{
    return {name,
            {{QStringLiteral("EDIFICIO"), FieldType::Integer},
             {QStringLiteral("NUMERO"), FieldType::Integer},
             {QStringLiteral("FECHA"), FieldType::Date},
             {QStringLiteral("TOTAL"), FieldType::Currency}},
            {QStringLiteral("EDIFICIO"), QStringLiteral("NUMERO")},
            {{QStringLiteral("byFecha"), {QStringLiteral("FECHA")}},
             {QStringLiteral("byTotal"), {QStringLiteral("TOTAL"), QStringLiteral("EDIFICIO")}, false, true}}};
}

class MaintenanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db = open(m_dir);
        ASSERT_TRUE(m_db->createTable(liquidacion(QStringLiteral("Liquidacion"))));
        // Edificio 7, sheets 1 and 2 fall before March; sheet 3 after.
        insert(QStringLiteral("Liquidacion"), {{7, 1, "2024-01-10", 100.0}, {7, 2, "2024-02-10", 200.0}, {7, 3, "2024-03-10", 300.0}});
    }

    // Static and given its folder, so a test can open a second database beside the fixture's. It
    // checks with EXPECT because ASSERT returns without a value, which a function returning a
    // pointer can't do.
    static std::shared_ptr<db::Database> open(const QTemporaryDir &dir)
    {
        db::Error error;
        auto database = db::Database::open(dir.path(), &error);
        EXPECT_TRUE(database) << error.message.toStdString();
        return database;
    }

    // Each row must give its four values in the layout's order. A failed ASSERT here leaves only
    // this helper; the test that called it goes on.
    void insert(const QString &table, const QList<QVariantList> &rows)
    {
        for (const QVariantList &row : rows) {
            db::Error error;
            ASSERT_TRUE(m_db->execute(QStringLiteral("INSERT INTO \"%1\" VALUES (?, ?, ?, ?)").arg(table), row, &error))
                << error.message.toStdString();
        }
    }

    // "numero:total" of every row, in key order.
    QStringList rows(const QString &table)
    {
        // The building orders the rows but isn't printed: sheet 5 of building 8 comes after every
        // sheet of building 7, as "5:55.0".
        QStringList found;
        db::Statement select(*m_db, QStringLiteral("SELECT NUMERO, TOTAL FROM \"%1\" ORDER BY EDIFICIO, NUMERO").arg(table));
        while (select.next())
            found << QStringLiteral("%1:%2").arg(select.value(0).toLongLong()).arg(select.value(1).toDouble(), 0, 'f', 1);
        return found;
    }

    // Declared before the database, so it is destroyed after it: the folder is removed only once
    // the fixture has let go of its connection.
    QTemporaryDir m_dir;
    std::shared_ptr<db::Database> m_db;
};

} // namespace

TEST_F(MaintenanceTest, AnEmptyCopyKeepsFieldsKeyAndIndexesAndReplacesTheDestination)
{
    // The destination already exists with a row of its own, which must be gone after the copy.
    ASSERT_TRUE(m_db->createTable(liquidacion(QStringLiteral("LiquidacionOld"))));
    insert(QStringLiteral("LiquidacionOld"), {{9, 9, "2020-01-01", 1.0}});

    QTemporaryDir otherFolder;
    auto other = open(otherFolder);
    db::Error error;
    ASSERT_TRUE(Maintenance::copyStructure(*m_db, QStringLiteral("C:\\Datos\\Liquidacion"), *m_db,
                                           QStringLiteral("C:\\Datos\\LIQUIDACIONOLD"), &error)) << error.message.toStdString();
    // The same copy into another folder, where the destination doesn't exist yet.
    ASSERT_TRUE(Maintenance::copyStructure(*m_db, QStringLiteral("Liquidacion.DB"), *other,
                                           QStringLiteral("LiquidacionOld.db"), &error)) << error.message.toStdString();

    for (db::Database *database : {m_db.get(), other.get()}) {
        const auto copy = database->layout(QStringLiteral("liquidacionold"));
        ASSERT_TRUE(copy);
        // The first copy was asked for in capitals, yet the table keeps the spelling it was
        // created with.
        EXPECT_EQ(copy->name, QStringLiteral("LiquidacionOld"));
        EXPECT_EQ(copy->primaryKey, liquidacion(QString()).primaryKey);
        ASSERT_EQ(copy->indexes.size(), 2);
        EXPECT_EQ(copy->indexes.at(1).fields, (QStringList{"TOTAL", "EDIFICIO"}));
        EXPECT_TRUE(copy->indexes.at(1).descending);
        if (!TestEngine::onServer()) {
            // SQLite lists the index it makes by itself for a primary key with a null sql, so this
            // counts only the two declared ones.
            EXPECT_EQ(database->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' "
                                                      "AND tbl_name = 'LiquidacionOld' AND sql IS NOT NULL"))->toInt(), 2);
        }
        EXPECT_EQ(database->scalar(QStringLiteral("SELECT count(*) FROM \"LiquidacionOld\""))->toInt(), 0);
    }
    EXPECT_EQ(rows(QStringLiteral("Liquidacion")).size(), 3);
    // Source and destination are one table under two spellings. Replacing the destination would
    // empty the source, so the copy must be refused with its three rows intact.
    EXPECT_FALSE(Maintenance::copyStructure(*m_db, QStringLiteral("Liquidacion"), *m_db, QStringLiteral("liquidacion.db"), &error));
    EXPECT_EQ(rows(QStringLiteral("Liquidacion")).size(), 3);
    EXPECT_FALSE(Maintenance::copyStructure(*m_db, QStringLiteral("Nada"), *m_db, QStringLiteral("NadaOld"), &error));
    EXPECT_EQ(error.kind, db::ErrorKind::TableMissing);
}

TEST_F(MaintenanceTest, ArchivingAppendsAndUpdatesByKeyThenDeletesWhatWasArchived)
{
    ASSERT_TRUE(m_db->createTable(liquidacion(QStringLiteral("LiquidacionOld"))));
    insert(QStringLiteral("LiquidacionOld"), {{7, 1, "2024-01-10", 1.0}, {8, 5, "2023-05-05", 55.0}});

    db::Error error;
    // The date is day first, 1 March: read as 3 January it would match none of the rows. Sheet 1
    // is already archived with a total of 1.0 and becomes 100.0, sheet 2 is added, and both count
    // as moved.
    const auto moved = Maintenance::batchMove(*m_db, QStringLiteral("Liquidacion.DB"), QStringLiteral("Fecha < '01/03/2024'"),
                                              QStringLiteral("LiquidacionOld.db"), Mode::AppendUpdate, &error);
    ASSERT_TRUE(moved) << error.message.toStdString();
    EXPECT_EQ(*moved, 2);
    EXPECT_EQ(rows(QStringLiteral("LiquidacionOld")), (QStringList{"1:100.0", "2:200.0", "5:55.0"}));

    EXPECT_EQ(Maintenance::batchMove(*m_db, QStringLiteral("Liquidacion"), QString(), QStringLiteral("LiquidacionOld"),
                                     Mode::Append), 1); // keys already archived are skipped
    // In this mode the source only supplies keys and the rows go from the destination. The archive
    // holds four keys, but building 8 has no match in the table, so the count is 3.
    const auto deleted = Maintenance::batchMove(*m_db, QStringLiteral("LiquidacionOld"), QString(),
                                                QStringLiteral("Liquidacion"), Mode::Delete, &error);
    ASSERT_TRUE(deleted) << error.message.toStdString();
    EXPECT_EQ(*deleted, 3);
    EXPECT_TRUE(rows(QStringLiteral("Liquidacion")).isEmpty());
}

TEST_F(MaintenanceTest, UpdateAndCopyModes)
{
    ASSERT_TRUE(m_db->createTable(liquidacion(QStringLiteral("Copia"))));
    insert(QStringLiteral("Copia"), {{7, 2, "2024-02-10", 2.0}, {7, 4, "2024-04-10", 4.0}});
    // Only sheet 2 is in both tables: it takes the new total, sheets 1 and 3 aren't added, and
    // sheet 4 stays as it was.
    EXPECT_EQ(Maintenance::batchMove(*m_db, QStringLiteral("Liquidacion"), QString(), QStringLiteral("Copia"), Mode::Update), 1);
    EXPECT_EQ(rows(QStringLiteral("Copia")), (QStringList{"2:200.0", "4:4.0"}));
    // Copy replaces the whole content: sheets 2 and 4, there before, are gone, and only the two
    // rows the filter lets through remain.
    EXPECT_EQ(Maintenance::batchMove(*m_db, QStringLiteral("Liquidacion"), QStringLiteral("Numero <> 2"), QStringLiteral("Copia"),
                                     Mode::Copy), 2);
    EXPECT_EQ(rows(QStringLiteral("Copia")), (QStringList{"1:100.0", "3:300.0"}));
}

TEST_F(MaintenanceTest, AMoveIsPartOfTheOperationThatRunsIt)
{
    ASSERT_TRUE(Maintenance::copyStructure(*m_db, QStringLiteral("Liquidacion"), *m_db, QStringLiteral("LiquidacionOld")));
    {
        db::Transaction scope(*m_db);
        EXPECT_EQ(Maintenance::batchMove(*m_db, QStringLiteral("Liquidacion"), QString(), QStringLiteral("LiquidacionOld"),
                                         Mode::Append), 3);
        // Finds the three keys only because it sees the uncommitted rows of the move before it.
        EXPECT_EQ(Maintenance::batchMove(*m_db, QStringLiteral("LiquidacionOld"), QString(), QStringLiteral("Liquidacion"),
                                         Mode::Delete), 3);
        db::Error error;
        // Packing is refused while a transaction is open, with an error of its own kind.
        EXPECT_FALSE(Maintenance::pack(*m_db, QStringLiteral("Liquidacion"), &error));
        EXPECT_EQ(error.kind, db::ErrorKind::InvalidOperation);
    } // never committed
    // Leaving the scope without a commit undoes both moves together: the rows are back in the
    // table and out of the archive.
    EXPECT_EQ(rows(QStringLiteral("Liquidacion")).size(), 3);
    EXPECT_TRUE(rows(QStringLiteral("LiquidacionOld")).isEmpty());

    db::Error error;
    // The filter lacks its right-hand value, so the move fails as a syntax error before any row
    // reaches the archive.
    EXPECT_FALSE(Maintenance::batchMove(*m_db, QStringLiteral("Liquidacion"), QStringLiteral("Fecha < "),
                                        QStringLiteral("LiquidacionOld"), Mode::Append, &error));
    EXPECT_EQ(error.kind, db::ErrorKind::Syntax);
    EXPECT_TRUE(rows(QStringLiteral("LiquidacionOld")).isEmpty());
}

TEST_F(MaintenanceTest, ReindexAndPackKeepTheRows)
{
    ASSERT_TRUE(m_db->execute(QStringLiteral("DELETE FROM Liquidacion WHERE NUMERO = 2")));
    db::Error error;
    EXPECT_TRUE(Maintenance::reindex(*m_db, QStringLiteral("C:\\Datos\\liquidacion.db"), &error)) << error.message.toStdString();
    EXPECT_TRUE(Maintenance::pack(*m_db, QStringLiteral("Liquidacion.db"), &error)) << error.message.toStdString();
    EXPECT_EQ(rows(QStringLiteral("Liquidacion")), (QStringList{"1:100.0", "3:300.0"}));
    EXPECT_FALSE(Maintenance::reindex(*m_db, QStringLiteral("Caja.db"), &error));
    EXPECT_EQ(error.kind, db::ErrorKind::TableMissing);
}

// Rebuilding a large table's indexes, or giving back the room of a large folder, takes the server
// longer than a daily statement may take: each is waited for (here another session holds the
// table for longer than the daily wait), while a daily read of the table still ends at the daily
// wait.
TEST_F(MaintenanceTest, AnAdministratorsWorkIsWaitedForBeyondTheDailyAnswerWait)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's answers are waited for";
    // The cast holds only on a server, so the skip above must come first.
    auto &engine = static_cast<db::PostgresConnection &>(db::Statement::engine(*m_db));
    // 300 ms against a table held for 1.5 s: work bound by this wait would end long before the
    // table is free.
    engine.setAnswerTimeout(300);
    ServerSide server(TestEngine::addressOf(m_dir.path()).database);
    const struct {
        const char *name;
        bool (*work)(db::Database &, const QString &, db::Error *);
    } works[] = {{"reindex", Maintenance::reindex}, {"pack", Maintenance::pack}};
    for (const auto &w : works) {
        SCOPED_TRACE(w.name);
        db::Error error;
        // Held anew for each operation, since a hold lasts only its 1.5 s.
        server.holdTable("liquidacion", 1.5);
        EXPECT_TRUE(w.work(*m_db, QStringLiteral("Liquidacion.db"), &error)) << error.message.toStdString();
    }

    db::Error error;
    server.holdTable("liquidacion", 1.5);
    // The same hold, but an ordinary read: it must give up at 300 ms, which also shows that the
    // longer wait of the work before it didn't stay on the connection.
    EXPECT_FALSE(m_db->scalar(QStringLiteral("SELECT count(*) FROM Liquidacion"), {}, &error));
    EXPECT_TRUE(error.message.startsWith(QStringLiteral("El servidor no respondió en "))) << error.message.toStdString();
    engine.setAnswerTimeout(db::PostgresPipeline::DefaultAnswerTimeoutMs);
}
