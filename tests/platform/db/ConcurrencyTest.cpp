// Two programs on one data folder: a second real connection (or a second process) changes the
// rows a table object shows, holds the lock it needs, or takes a rowid it knew.

#include "OtherConnection.h"
#include "tests/TestEngine.h"
#include "TableFixture.h"

#include "platform/db/Field.h"
#include "platform/db/storage/Transaction.h"
#include "tests/support/EsperaDeProgramas.h"

#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <sqlite3.h>

namespace {

db::TableLayout cuentasLayout()
{
    db::TableLayout layout;
    layout.name = QStringLiteral("Cuentas");
    layout.fields = {{"COD", db::FieldType::Integer, 0, true}, {"SALDO", db::FieldType::Float}};
    layout.primaryKey = {"COD"};
    return layout;
}

} // namespace

class Concurrency : public TableFixture
{
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        ASSERT_TRUE(database->createTable(cuentasLayout()));
        ASSERT_TRUE(database->execute("INSERT INTO \"Cuentas\" (COD, SALDO) VALUES (1, 100)"));
    }

    // Three rows appended and posted one by one inside `scope`, as an operation does.
    bool appendThree(db::Table &edificios)
    {
        bool any = false;
        for (int cod : {11, 12, 13}) {
            const bool posted = edificios.append() && edificios.fieldByName("COD")->setValue(cod)
                && edificios.fieldByName("NOMBRE")->setValue("Nuevo") && edificios.post();
            if (!posted)
                edificios.cancel();
            any = any || posted;
        }
        return any;
    }

    OtherConnection other{folder.path()};
};

TEST_F(Concurrency, AnOpeningSeesTheLayoutsAsAnotherProgramOrAnUndoneScopeLeftThem)
{
    ASSERT_FALSE(openTable("Edificio").fieldByName("EXTRA"));
    ASSERT_FALSE(database->tableExists("Nueva"));
    ASSERT_TRUE(other.exec("ALTER TABLE \"Edificio\" ADD COLUMN \"EXTRA\" INTEGER"));
    ASSERT_TRUE(other.exec("CREATE TABLE \"Nueva\" (\"COD\" INTEGER)"));
    EXPECT_TRUE(openTable("Edificio").fieldByName("EXTRA"));
    EXPECT_TRUE(database->tableExists("Nueva"));
    // The kept layout alone changed (an older program's index name): the next opening takes it.
    ASSERT_EQ(database->layout("Propieta")->indexes.value(0).name, "byEdificio");
    ASSERT_TRUE(other.exec("UPDATE quor_layouts SET layout = replace(layout, 'byEdificio', 'porEdificio') WHERE name = 'propieta'"));
    EXPECT_EQ(database->layout("Propieta")->indexes.value(0).name, "porEdificio");
    {
        db::Transaction scope(*database);
        ASSERT_TRUE(database->dropTable("Nueva"));
        EXPECT_FALSE(database->tableExists("Nueva"));
    } // undone
    EXPECT_TRUE(database->tableExists("Nueva"));
}

TEST_F(Concurrency, AScopeThatCannotBeginWritesNothing)
{
    // Another process holds the write lock longer than this one waits.
    QProcess holder;
    holder.start(dbWorkerPath(), {"hold", folder.path(), "1500"});
    ASSERT_TRUE(Escribe(holder));
    ASSERT_EQ(holder.readLine().trimmed(), "held");
    database->setBusyTimeout(100);
    db::Table &edificios = openTable("Edificio");
    {
        db::Transaction scope(*database);
        EXPECT_FALSE(scope.isActive());
        EXPECT_EQ(scope.error().kind, db::ErrorKind::Locked);
        database->setBusyTimeout(5000); // the lock is free long before the rows would be written
        ASSERT_TRUE(Termina(holder));
        EXPECT_FALSE(appendThree(edificios));
        EXPECT_EQ(edificios.lastError().kind, db::ErrorKind::Locked);
        EXPECT_FALSE(scope.commit());
        EXPECT_FALSE(scope.error().message.isEmpty());
    }
    EXPECT_EQ(countRows("Edificio"), 0);
    // The next operation begins as usual.
    db::Transaction next(*database);
    EXPECT_TRUE(appendThree(edificios));
    EXPECT_TRUE(next.commit());
    EXPECT_EQ(countRows("Edificio"), 3);
}

TEST_F(Concurrency, AScopeThatSQLiteEndedWritesNothingMore)
{
    SKIP_ON_SERVER("a scope ended by the file itself");
    db::Table &edificios = openTable("Edificio");
    db::Transaction scope(*database);
    ASSERT_TRUE(edificios.append() && edificios.fieldByName("COD")->setValue(10) && edificios.post());
    // What a full disk or an I/O error does: SQLite rolls the whole transaction back by itself.
    ASSERT_EQ(sqlite3_exec(database->handle(), "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(appendThree(edificios));
    EXPECT_FALSE(database->execute("INSERT INTO \"Edificio\" (COD) VALUES (20)"));
    EXPECT_FALSE(scope.commit());
    EXPECT_FALSE(scope.error().message.isEmpty());
    EXPECT_EQ(countRows("Edificio"), 0);
}

TEST_F(Concurrency, APostOverAnotherProgramsChangeFailsAndKeepsTheBuffer)
{
    db::Table &cuentas = openTable("Cuentas");
    ASSERT_TRUE(cuentas.edit());
    db::Field *saldo = cuentas.fieldByName("SALDO");
    ASSERT_TRUE(saldo->setValue(saldo->asFloat() + 50));
    // Another process adds 10 to the same balance meanwhile.
    ASSERT_EQ(runWorker({"add", folder.path(), "1", "10"}), "ok");
    EXPECT_FALSE(cuentas.post());
    EXPECT_EQ(cuentas.lastError().kind, db::ErrorKind::RowChanged);
    EXPECT_EQ(cuentas.lastError().message, "El registro fue modificado por otro usuario");
    EXPECT_EQ(cuentas.state(), db::Table::State::Edit);
    EXPECT_DOUBLE_EQ(saldo->asFloat(), 150);
    // Read again and apply the change once more: both additions stand.
    cuentas.cancel();
    ASSERT_TRUE(cuentas.edit());
    ASSERT_TRUE(saldo->setValue(saldo->asFloat() + 50));
    ASSERT_TRUE(cuentas.post()) << cuentas.lastError().message.toStdString();
    EXPECT_DOUBLE_EQ(database->scalar("SELECT SALDO FROM \"Cuentas\" WHERE COD = 1")->toDouble(), 160);
}

TEST_F(Concurrency, APostOverARowAnotherProgramDeletedSaysSoAndWritesNothing)
{
    db::Table &cuentas = openTable("Cuentas");
    ASSERT_TRUE(cuentas.edit());
    ASSERT_TRUE(cuentas.fieldByName("SALDO")->setValue(250));
    ASSERT_TRUE(other.exec("DELETE FROM \"Cuentas\" WHERE COD = 1"));
    EXPECT_FALSE(cuentas.post());
    EXPECT_EQ(cuentas.lastError().message, "El registro fue eliminado por otro usuario.");
    EXPECT_EQ(cuentas.state(), db::Table::State::Edit);
    EXPECT_EQ(countRows("Cuentas"), 0);
}

TEST_F(Concurrency, DeletingARowAnotherProgramChangedOrDeletedSaysSo)
{
    db::Table &cuentas = openTable("Cuentas");
    ASSERT_TRUE(other.exec("UPDATE \"Cuentas\" SET SALDO = 70 WHERE COD = 1"));
    EXPECT_FALSE(cuentas.deleteRecord());
    EXPECT_EQ(cuentas.lastError().kind, db::ErrorKind::RowChanged);
    EXPECT_EQ(countRows("Cuentas"), 1);

    ASSERT_TRUE(cuentas.refresh());
    ASSERT_TRUE(other.exec("DELETE FROM \"Cuentas\" WHERE COD = 1"));
    EXPECT_FALSE(cuentas.deleteRecord());
    EXPECT_EQ(cuentas.lastError().message, "El registro fue eliminado por otro usuario.");
}

TEST_F(Concurrency, ABookmarkToADeletedRowDoesNotLandOnTheRowThatTookItsRowid)
{
    addEdificio(1, "Uno");
    addEdificio(2, "Dos");
    db::Table &edificios = openTable("Edificio");
    ASSERT_TRUE(edificios.last());
    const db::Table::Bookmark mark = edificios.bookmark();
    ASSERT_TRUE(other.exec("DELETE FROM \"Edificio\" WHERE COD = 2"));
    ASSERT_TRUE(other.exec("INSERT INTO \"Edificio\" (COD, NOMBRE) VALUES (9, 'Nueve')"));
    // SQLite hands the deleted row's number to the new one; a server never takes a number again.
    if (!TestEngine::onServer()) {
        ASSERT_EQ(database->scalar("SELECT rowid FROM \"Edificio\" WHERE COD = 9")->toLongLong(), mark.rowId);
    }

    ASSERT_TRUE(edificios.first());
    EXPECT_FALSE(edificios.gotoBookmark(mark));
    EXPECT_EQ(edificios.fieldByName("COD")->asInteger(), 1);
    // Nor does an edit of the row shown before the deletion change the new row.
    ASSERT_TRUE(edificios.last());
    ASSERT_TRUE(other.exec("DELETE FROM \"Edificio\" WHERE COD = 9"));
    ASSERT_TRUE(other.exec("INSERT INTO \"Edificio\" (COD, NOMBRE) VALUES (8, 'Ocho')"));
    EXPECT_FALSE(edificios.edit());
    EXPECT_EQ(database->scalar("SELECT NOMBRE FROM \"Edificio\" WHERE COD = 8")->toString(), "Ocho");
}

// A view that fits in one window is held whole: first(), last() and a step past its end still
// look for another program's commit, and read the rows again when there is one.
TEST_F(Concurrency, AViewHeldWholeStillShowsAnotherProgramsChangesAtItsEnds)
{
    addEdificio(1, "Uno");
    addEdificio(2, "Dos");
    db::Table &edificios = openTable("Edificio");
    ASSERT_TRUE(other.exec("UPDATE \"Edificio\" SET NOMBRE = 'Uno bis' WHERE COD = 1"));
    ASSERT_TRUE(edificios.first());
    EXPECT_EQ(edificios.fieldByName("NOMBRE")->asString(), "Uno bis");
    ASSERT_TRUE(other.exec("INSERT INTO \"Edificio\" (COD, NOMBRE) VALUES (3, 'Tres')"));
    ASSERT_TRUE(edificios.last());
    EXPECT_EQ(edificios.fieldByName("COD")->asInteger(), 3);
    ASSERT_TRUE(edificios.prior());
    ASSERT_TRUE(other.exec("INSERT INTO \"Edificio\" (COD, NOMBRE) VALUES (4, 'Cuatro')"));
    ASSERT_TRUE(edificios.next() && edificios.next());
    EXPECT_FALSE(edificios.eof());
    EXPECT_EQ(edificios.fieldByName("COD")->asInteger(), 4);

    ASSERT_TRUE(edificios.first());
    ASSERT_TRUE(other.exec("DELETE FROM \"Edificio\" WHERE COD = 1"));
    ASSERT_TRUE(edificios.last() && edificios.first());
    EXPECT_EQ(edificios.fieldByName("COD")->asInteger(), 2);
    ASSERT_TRUE(edificios.next() && edificios.prior() && edificios.prior());
    EXPECT_TRUE(edificios.bof());
    EXPECT_EQ(edificios.fieldByName("COD")->asInteger(), 2);
}

// The first post of a table object also reads the table's declaration: the lock's refusal is
// still what the user is told, and what the object learnt of the table stays right.
TEST_F(Concurrency, APostWhileAnotherProgramHoldsTheWriteLockSaysSoAndKeepsWhatWasTyped)
{
    addEdificio(1, "Uno");
    for (const bool edits : {true, false}) {
        SCOPED_TRACE(edits ? "an edit" : "an append");
        db::Table &edificios = openTable("Edificio");
        if (edits) {
            ASSERT_TRUE(edificios.edit());
        } else {
            ASSERT_TRUE(edificios.append());
            ASSERT_TRUE(edificios.fieldByName("COD")->setValue(2));
        }
        ASSERT_TRUE(edificios.fieldByName("NOMBRE")->setValue("Escrito"));
        QProcess holder;
        holder.start(dbWorkerPath(), {"hold", folder.path(), "1500"});
        ASSERT_TRUE(Escribe(holder));
        ASSERT_EQ(holder.readLine().trimmed(), "held");
        database->setBusyTimeout(100);
        EXPECT_FALSE(edificios.post());
        EXPECT_EQ(edificios.lastError().kind, db::ErrorKind::Locked) << edificios.lastError().message.toStdString();
        EXPECT_EQ(edificios.lastError().message, "Los datos están bloqueados por otro usuario. Intente nuevamente.");
        EXPECT_EQ(edificios.state(), edits ? db::Table::State::Edit : db::Table::State::Insert);
        EXPECT_EQ(database->scalar("SELECT count(*) FROM \"Edificio\" WHERE NOMBRE = 'Escrito'")->toInt(), 0);

        database->setBusyTimeout(5000);
        ASSERT_TRUE(Termina(holder));
        ASSERT_TRUE(edificios.post()) << edificios.lastError().message.toStdString();
        // The row posted is the table's current one: editing it again changes that row.
        ASSERT_TRUE(edificios.edit() && edificios.fieldByName("NOMBRE")->setValue("Corregido") && edificios.post())
            << edificios.lastError().message.toStdString();
        EXPECT_EQ(database->scalar(QStringLiteral("SELECT NOMBRE FROM \"Edificio\" WHERE COD = %1").arg(edits ? 1 : 2))->toString(),
                  "Corregido");
    }
}

TEST_F(Concurrency, AnOpenReaderDoesNotMakeAPostWait)
{
    SKIP_ON_SERVER("the write-ahead log");
    EXPECT_EQ(database->journalMode(), "WAL");
    addEdificio(1, "Uno");
    // The other program is in the middle of a long read.
    ASSERT_TRUE(other.exec("BEGIN"));
    sqlite3_stmt *reading = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other.handle(), "SELECT * FROM \"Edificio\"", -1, &reading, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(reading), SQLITE_ROW);
    database->setBusyTimeout(100);
    db::Table &edificios = openTable("Edificio");
    ASSERT_TRUE(edificios.edit() && edificios.fieldByName("NOMBRE")->setValue("Uno bis"));
    EXPECT_TRUE(edificios.post()) << edificios.lastError().message.toStdString();
    sqlite3_finalize(reading);
    other.exec("COMMIT");
}

// A commit that makes the log long is folded back into the database file by the program's own
// thread (the commit no longer does it); a program that closes while that copy may be under way
// loses nothing.
TEST_F(Concurrency, ALongLogIsFoldedBackIntoTheFileAndClosingMeanwhileLosesNothing)
{
    SKIP_ON_SERVER("the write-ahead log");
    const QString file = folder.path() + "/quor.sqlite";
    const auto manyRows = [this](int from) {
        // Rows of 200 characters each: about 2,000 pages of log, twice what starts a copy.
        return database->execute(QStringLiteral("INSERT INTO \"Movimientos\" (NroOp, Edificio, Detalle) "
                                                "WITH RECURSIVE n(x) AS (SELECT %1 UNION ALL SELECT x + 1 FROM n "
                                                "WHERE x < %1 + 19999) SELECT x, 1, printf('%0200d', x) FROM n")
                                     .arg(from));
    };
    const qint64 before = QFileInfo(file).size();
    ASSERT_TRUE(manyRows(1));
    const QDeadlineTimer plazo = PlazoDeProgramas();
    while (QFileInfo(file).size() < before + 4'000'000 && !plazo.hasExpired())
        QThread::msleep(10);
    EXPECT_GE(QFileInfo(file).size(), before + 4'000'000) << "the log was never folded back";

    ASSERT_TRUE(manyRows(20001));
    tables.clear();
    database.reset();
    db::Error error;
    database = db::Database::open(folder.path(), &error);
    ASSERT_TRUE(database) << error.message.toStdString();
    EXPECT_EQ(countRows("Movimientos"), 40000);
}

TEST(JournalMode, NetworkFileSystemsKeepTheRollbackJournal)
{
    const struct {
        qint64 type;
        bool network;
    } cases[] = {
        {0x6969, true},      // NFS
        {0xFF534D42, true},  // CIFS
        {0xFE534D42, true},  // SMB2
        {0x517B, true},      // SMB
        {0xEF53, false},     // ext4
        {0x01021994, false}, // tmpfs
        {0x58465342, false}, // XFS
        {0x9123683E, false}, // Btrfs
    };
    for (const auto &c : cases)
        EXPECT_EQ(db::Database::isNetworkFileSystem(c.type), c.network) << std::hex << c.type;
}

TEST_F(Concurrency, TwoProgramsAddingToOneBalanceCountExactlyThePostsTheyReportDone)
{
    std::vector<std::unique_ptr<QProcess>> adders;
    for (int i = 0; i < 2; ++i) {
        adders.push_back(std::make_unique<QProcess>());
        adders.back()->start(dbWorkerPath(), {"adds", folder.path(), "150", "2"});
    }
    int posted = 0;
    const QDeadlineTimer plazo = PlazoDeProgramas();
    for (auto &adder : adders) {
        ASSERT_TRUE(Termina(*adder, plazo));
        const QStringList lines = QString::fromUtf8(adder->readAllStandardOutput()).trimmed().split(u'\n');
        ASSERT_EQ(lines.last(), "ok") << lines.join(u' ').toStdString();
        ASSERT_GE(lines.size(), 2);
        posted += lines.at(lines.size() - 2).section(u' ', 1).toInt();
    }
    EXPECT_GT(posted, 0);
    EXPECT_DOUBLE_EQ(database->scalar("SELECT SALDO FROM \"Cuentas\" WHERE COD = 1")->toDouble(), 100 + posted);
}
