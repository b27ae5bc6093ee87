/*
 * Drives a folder database through its public calls and checks both what it reports and what the
 * engine really holds. The tests take `database` and `folder` from the fixture, fill the tables
 * Edificio, Movimientos and Propieta with its helpers, then change them by raw SQL, by
 * updateIndexes and addFields, or through an open Table. They read the result back by another way,
 * such as layout, scalar or a row count, so a kept layout that drifts from the real table shows
 * up. Steps inside a test build on one another: later counts and key clashes depend on the rows
 * and tables made before them.
 */
#include "TableFixture.h"
#include "tests/TestEngine.h"

#include "platform/db/storage/Statement.h"
#include "platform/db/storage/Transaction.h"
#include "platform/db/Field.h"

#include <sqlite3.h>

#include <algorithm>

TEST_F(TableFixture, TableFileNamesResolveWithoutRegardToCaseOrPath)
{
    // A name loses its quotes, folder and extension before it is matched without regard to case,
    // so the Windows path ending in Propieta.DB gives Propieta. The expected text is the table's
    // own spelling, not the spelling asked for.
    const struct {
        const char *name;
        const char *table;
    } cases[] = {
        {"Movimientos.DB", "Movimientos"},
        {"movimientos.db", "Movimientos"},
        {"MOVIMIENTOS", "Movimientos"},
        {"C:\\Quor\\Tablas\\Propieta.DB", "Propieta"},
        {"\"/datos/tablas/edificio.DB\"", "Edificio"},
        {"Saldos.DB", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(database->findTable(c.name), QString::fromUtf8(c.table)) << c.name;
        // The first character of the expected name doubles as the flag: a case with no table name
        // expects tableExists to say false.
        EXPECT_EQ(database->tableExists(c.name), *c.table != 0) << c.name;
    }
    EXPECT_TRUE(database->hasField("edificio.db", "nombre"));
    EXPECT_FALSE(database->hasField("Edificio.DB", "CATEGORIA"));
    // No table answers to Admin.db here, and asking it for a field is a plain false, the same
    // answer as for a field missing from a real table.
    EXPECT_FALSE(database->hasField("Admin.db", "CATEGORIA"));
    EXPECT_EQ(database->tableNames(), (QStringList{"Edificio", "Movimientos", "Propieta"}));
}

TEST_F(TableFixture, OneConnectionPerFolderAndLayoutsKeptWithTheTable)
{
    // The added "/." spells the same folder another way, so open has to give back the database
    // already in use instead of a second connection.
    EXPECT_EQ(db::Database::open(folder.path() + "/."), database);
    const std::optional<db::TableLayout> kept = database->layout("MOVIMIENTOS.DB");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->name, "Movimientos");
    EXPECT_EQ(kept->field("fecha")->type, db::FieldType::Date);
    EXPECT_EQ(kept->field("Haber")->type, db::FieldType::Currency);
    // Read by position, so this leans on the order in which the fixture declares the indexes of
    // Movimientos.
    EXPECT_EQ(kept->indexes.at(1).name, "byDetalle");
    EXPECT_TRUE(kept->indexes.at(1).caseInsensitive);

    // A table made by local SQL has a layout read from its columns.
    ASSERT_TRUE(database->execute("CREATE TABLE \"Temp\" (\"Codigo\" INTEGER, \"Nombre\" VARCHAR(30), \"Dia\" DATE)"));
    const std::optional<db::TableLayout> read = database->layout("temp.db");
    ASSERT_TRUE(read);
    // The length inside VARCHAR(30) comes back as the field's size.
    EXPECT_EQ(read->field("Nombre")->size, 30);
    EXPECT_EQ(read->field("Dia")->type, db::FieldType::Date);

    // A column added by local SQL joins the kept layout.
    ASSERT_TRUE(database->execute("ALTER TABLE \"Edificio\" ADD COLUMN \"CATEGORIA\" VARCHAR(10)"));
    EXPECT_TRUE(database->hasField("Edificio.DB", "Categoria"));
    // The three fields of Edificio plus CATEGORIA. The kept layout gains the column and loses none
    // of the earlier ones.
    EXPECT_EQ(database->layout("Edificio")->fields.size(), 4);

    db::Error error;
    // Asking for the layout of an absent table gives an empty optional and fills the error with
    // the reason.
    EXPECT_FALSE(database->layout("Nada.DB", &error));
    EXPECT_EQ(error.kind, db::ErrorKind::TableMissing);
    EXPECT_TRUE(database->dropTable("TEMP.db"));
    EXPECT_FALSE(database->tableExists("Temp"));
}

TEST_F(TableFixture, ATableOfAnOlderFolderGetsTheIndexesDeclaredSince)
{
    // Both rows share Edificio 1 but differ in Detalle. With equal details the unique index over
    // those two fields could not be built, and updateIndexes would have to fail.
    addMovimiento(1, 1, "uno");
    addMovimiento(2, 1, "dos");
    // Declared since: byEdificio over one more field, and a unique index the folder never had.
    db::TableLayout declared = movimientosLayout();
    declared.indexes[0].fields << "NroOp";
    declared.indexes << db::IndexDef{"byEdificioDetalle", {"Edificio", "Detalle"}, false, false, true};
    ASSERT_TRUE(database->updateIndexes(declared));

    const db::TableLayout kept = *database->layout("Movimientos");
    ASSERT_EQ(kept.indexes.size(), 4);
    for (const db::IndexDef &index : declared.indexes) {
        // Matched by name because the kept layout need not hold the indexes in the declared order.
        const auto same = std::find_if(kept.indexes.begin(), kept.indexes.end(),
                                       [&](const db::IndexDef &k) { return k.name == index.name; });
        // Has to stop the test here: the next line reads through the iterator, which must not be
        // done at end().
        ASSERT_NE(same, kept.indexes.end()) << index.name.toStdString();
        EXPECT_EQ(same->fields, index.fields) << index.name.toStdString();
    }
    EXPECT_EQ(countRows("Movimientos"), 2);
    // The new unique index is built in the engine, not only kept in the layout.
    db::Error error;
    // NroOp 3 is new, so the clash comes from the pair (1, 'uno'), which the first row already
    // holds.
    EXPECT_FALSE(database->execute("INSERT INTO \"Movimientos\" (NroOp, Edificio, Detalle) VALUES (3, 1, 'uno')", {}, &error));
    EXPECT_EQ(error.kind, db::ErrorKind::KeyViolation);
    // Once up to date, nothing is built again; a table the folder lacks is made.
    EXPECT_TRUE(database->updateIndexes(declared));
    db::TableLayout nueva = edificiosLayout();
    nueva.name = "Nueva";
    EXPECT_TRUE(database->updateIndexes(nueva));
    EXPECT_TRUE(database->tableExists("Nueva.DB"));
}

TEST_F(TableFixture, ATableOfAnOlderFolderGetsTheFieldsDeclaredSince)
{
    // A row has to exist before the fields are added, otherwise nothing would show that old data
    // survives the change.
    addEdificio(1, "Uno");
    db::TableLayout declared = edificiosLayout();
    // holding ties CLASE to codes 1 to 6. The type alone would let any small number in, 7
    // included.
    declared.fields << db::holding({"CLASE", db::FieldType::SmallInt}, db::codeFrom(1, 6))
                    << db::FieldDef{"NOTA", db::FieldType::String, 30};
    ASSERT_TRUE(database->addFields(declared));

    const db::TableLayout kept = *database->layout("Edificio");
    ASSERT_EQ(kept.fields.size(), 5);
    EXPECT_EQ(kept.field("CLASE")->type, db::FieldType::SmallInt);
    EXPECT_EQ(kept.field("CLASE")->domain.holds, db::Holds::Code);
    EXPECT_EQ(kept.field("CLASE")->domain.highest, 6);
    EXPECT_EQ(kept.field("NOTA")->size, 30);
    // The rows the folder had keep what they held, the new fields empty; the new domain holds.
    EXPECT_EQ(database->scalar("SELECT NOMBRE FROM \"Edificio\" WHERE COD = 1 AND CLASE IS NULL AND NOTA IS NULL")->toString(), "Uno");
    db::Table edificios;
    edificios.setDatabase(database);
    edificios.setTableName("Edificio.DB");
    edificios.setLayout(declared);
    ASSERT_TRUE(edificios.open()) << edificios.lastError().message.toStdString();
    // edit needs a current record, so first comes before it; if first fails, && keeps edit from
    // being called.
    ASSERT_TRUE(edificios.first() && edificios.edit());
    // 7 lies above the highest code, 6, and setValue refuses it. The edit stays open after the
    // refusal, so 2 can be set next and posted.
    EXPECT_FALSE(edificios.fieldByName("CLASE")->setValue(7));
    EXPECT_TRUE(edificios.fieldByName("CLASE")->setValue(2));
    ASSERT_TRUE(edificios.post()) << edificios.lastError().message.toStdString();
    EXPECT_EQ(database->scalar("SELECT CLASE FROM \"Edificio\" WHERE COD = 1")->toInt(), 2);

    // Once there, nothing is added again; a table the folder lacks is made.
    EXPECT_TRUE(database->addFields(declared));
    EXPECT_EQ(database->layout("Edificio")->fields.size(), 5);
    db::TableLayout nueva = declared;
    nueva.name = "Nueva";
    EXPECT_TRUE(database->addFields(nueva));
    EXPECT_TRUE(database->hasField("Nueva.DB", "CLASE"));
}

TEST_F(TableFixture, MissingFolderIsAnIoError)
{
    db::Error error;
    EXPECT_FALSE(db::Database::open(folder.filePath("no-existe"), &error));
    EXPECT_EQ(error.kind, db::ErrorKind::Io);
    EXPECT_TRUE(error.message.contains("no-existe"));
}

TEST_F(TableFixture, StatementErrorsAreTyped)
{
    // The last case inserts COD 1 twice in one statement. The second row breaks the key and the
    // first is undone with it, which the row count after the loop confirms.
    const struct {
        const char *sql;
        db::ErrorKind kind;
    } cases[] = {
        {"SELECT * FROM \"NoEsta\"", db::ErrorKind::TableMissing},
        {"SELECT \"NoHay\" FROM \"Edificio\"", db::ErrorKind::FieldMissing},
        {"SELEC 1", db::ErrorKind::Syntax},
        {"INSERT INTO \"Edificio\" (COD) VALUES (1), (1)", db::ErrorKind::KeyViolation},
    };
    for (const auto &c : cases) {
        // Declared inside the loop so that a kind left by the previous case cannot make this one
        // pass.
        db::Error error;
        EXPECT_FALSE(database->execute(c.sql, {}, &error)) << c.sql;
        EXPECT_EQ(error.kind, c.kind) << c.sql << " " << error.message.toStdString();
        EXPECT_FALSE(error.message.isEmpty());
    }
    EXPECT_EQ(countRows("Edificio"), 0); // the failed statement left nothing

    // Dates and times bind in their stored forms.
    addMovimiento(1, 1, "x");
    EXPECT_EQ(database->scalar("SELECT count(*) FROM \"Movimientos\" WHERE Fecha = ?", {QDate(2024, 1, 2)})->toInt(), 1);
    ASSERT_TRUE(database->execute("UPDATE \"Movimientos\" SET Fecha = ?", {QDateTime(QDate(2024, 5, 6), QTime(7, 8))}));
    // A server's date column keeps the date alone; SQLite keeps whatever it was given, which is no
    // date: it is read as empty, as every read of the column reads it.
    EXPECT_EQ(database->scalar("SELECT Fecha FROM \"Movimientos\"")->toString(),
              TestEngine::onServer() ? "2024-05-06" : QString());
    // Joining '' to the column makes an expression without a declared type, so the stored text
    // comes back raw and is not read as a date.
    EXPECT_EQ(database->scalar("SELECT Fecha || '' FROM \"Movimientos\"")->toString(),
              TestEngine::onServer() ? "2024-05-06" : "2024-05-06 07:08:00.000");
}

TEST_F(TableFixture, AStatementKeptForReuseFollowsTheTablesChanges)
{
    addEdificio(1, "Uno");
    const QString sql = QStringLiteral("SELECT * FROM \"Edificio\"");
    // Each call creates and destroys a Statement on the same text, which lets a later call get the
    // kept one. The count is read after next() because SQLite prepares a statement again for a
    // changed table when it is stepped.
    auto columns = [&] {
        db::Statement statement(*database, sql);
        EXPECT_TRUE(statement.next()) << statement.error().message.toStdString();
        return statement.columnCount();
    };
    EXPECT_EQ(columns(), 3);
    ASSERT_TRUE(database->execute("ALTER TABLE \"Edificio\" ADD COLUMN OBS VARCHAR(10)"));
    EXPECT_EQ(columns(), 4);
    {
        db::Statement held(*database, sql); // one in use is not handed out twice
        ASSERT_TRUE(held.next());
        EXPECT_EQ(columns(), 4);
        // columns() has just run the same text to a row of its own. Had both shared one prepared
        // statement, held would have lost its place.
        EXPECT_EQ(held.value(1).toString(), "Uno");
    }
    // held has ended with its block by now. SQLite refuses to drop a table while a SELECT on the
    // same connection is still under way.
    ASSERT_TRUE(database->dropTable("Edificio"));
    db::Error error;
    EXPECT_FALSE(database->scalar(sql, {}, &error));
    EXPECT_EQ(error.kind, db::ErrorKind::TableMissing);
}

TEST_F(TableFixture, NestedScopesCommitOnlyAtTheOuterOne)
{
    {
        // The braces set the order: inner is destroyed before outer, and a scope destroyed without
        // commit counts as failed.
        db::Transaction outer(*database);
        addEdificio(1, "Uno");
        {
            db::Transaction inner(*database);
            addEdificio(2, "Dos");
            EXPECT_TRUE(inner.commit());
        }
        // The inner commit succeeds but ends nothing; the transaction stays open until the outer
        // one commits.
        EXPECT_TRUE(database->inTransaction());
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(countRows("Edificio"), 2);

    {
        db::Transaction outer(*database);
        addEdificio(3, "Tres");
        {
            db::Transaction inner(*database); // ends without commit: dooms the operation
            addEdificio(4, "Cuatro");
        }
        EXPECT_FALSE(outer.commit());
        EXPECT_FALSE(outer.error().message.isEmpty());
    }
    // Rows 3 and 4 are both gone. Tres was written by the outer scope itself, yet it falls with
    // the inner one.
    EXPECT_EQ(countRows("Edificio"), 2);
    EXPECT_FALSE(database->inTransaction());
}

TEST_F(TableFixture, AnotherProgramOnTheFolderSeesPostsAtOnceAndTheirsAreSeen)
{
    SKIP_ON_SERVER("the file opened by another program");
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(database->filePath().toUtf8().constData(), &other), SQLITE_OK);
    // Counts through the second connection, which sees only what has been committed to the file.
    // Finalizing ends its read, so no read transaction stays open between calls.
    auto countIn = [other] {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(other, "SELECT count(*) FROM \"Edificio\"", -1, &statement, nullptr);
        sqlite3_step(statement);
        const int n = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        return n;
    };
    addEdificio(1, "Uno");
    db::Table &edificios = openTable("Edificio");
    ASSERT_TRUE(edificios.append());
    ASSERT_TRUE(edificios.fieldByName("COD")->setValue(2));
    ASSERT_TRUE(edificios.post());
    EXPECT_EQ(countIn(), 2); // written through

    ASSERT_TRUE(edificios.first());
    // The table stands on the first of two rows when the third arrives from outside. Two steps
    // forward must reach it, without a refresh.
    ASSERT_EQ(sqlite3_exec(other, "INSERT INTO \"Edificio\" (COD, NOMBRE) VALUES (3, 'Tres')", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(edificios.next());
    ASSERT_TRUE(edificios.next());
    EXPECT_EQ(edificios.fieldByName("NOMBRE")->asString(), "Tres");
    EXPECT_EQ(edificios.recordCount(), 3);

    // A change of the other program inside a window already read shows once any object of this
    // process reads rows from the file again (here a refresh), in every object's window.
    db::Table &vista = openTable("Edificio");
    ASSERT_EQ(sqlite3_exec(other, "UPDATE \"Edificio\" SET NOMBRE = 'Tres bis' WHERE COD = 3", nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(edificios.refresh());
    EXPECT_EQ(edificios.fieldByName("NOMBRE")->asString(), "Tres bis");
    // vista was opened before the update and stands on its first row, so moving by 2 lands on COD
    // 3. It was never refreshed itself.
    EXPECT_EQ(vista.moveBy(2), 2);
    EXPECT_EQ(vista.fieldByName("NOMBRE")->asString(), "Tres bis");

    // While the other program holds the write lock a post fails as locked, and can be repeated.
    sqlite3_busy_timeout(database->handle(), 50);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and let
    // the post through.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(edificios.append());
    ASSERT_TRUE(edificios.fieldByName("COD")->setValue(4));
    EXPECT_FALSE(edificios.post());
    EXPECT_EQ(edificios.lastError().kind, db::ErrorKind::Locked);
    // A failed post keeps the table in Insert with its values, which is why the second post can
    // write COD 4 without setting it again.
    EXPECT_EQ(edificios.state(), db::Table::State::Insert);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(edificios.post());
    EXPECT_EQ(countIn(), 4);
    sqlite3_close(other);
}
