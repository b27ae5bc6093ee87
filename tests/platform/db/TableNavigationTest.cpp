/*
 * Tests the cursor of a single table object: scrolling, record numbers, filters, ranges, index
 * orders, searches, bookmarks, refresh and failed reads. The tests insert numbered movements, so
 * the expected position can be worked out from NroOp. Changes from outside are made with SQL
 * through the shared database, past the open table object, which shows whether it reads again or
 * keeps what it holds. Several checks depend on where the previous step left the cursor, so the
 * order of statements matters.
 */
#include "TableFixture.h"

#include "platform/db/Field.h"
#include "platform/db/sql/Query.h"
#include "platform/db/storage/Transaction.h"

#include <QSet>

namespace {

// Builds the expected list for column() on an integer field, with each number as a qint64.
QList<QVariant> ints(std::initializer_list<int> values)
{
    QList<QVariant> list;
    for (int v : values)
        list << QVariant(qint64(v));
    return list;
}

// Runs `sql` on the folder, failing the test when it cannot.
void run(const std::shared_ptr<db::Database> &database, const QString &sql)
{
    db::Query statement(database);
    statement.setSql(sql);
    // A failure returns from this helper only; the calling test records it and goes on.
    ASSERT_TRUE(statement.exec()) << statement.lastError().message.toStdString();
}

} // namespace

TEST_F(TableFixture, ScrollsAcrossManyWindowsInKeyOrder)
{
    {
        // The block ends the transaction object before the table is opened.
        db::Transaction bulk(*database);
        // Inserted from the highest key down, so that a walk in key order cannot pass by following
        // the order of insertion.
        for (int i = 300; i >= 1; --i)
            addMovimiento(i, i % 3, QStringLiteral("Mov %1").arg(i));
        ASSERT_TRUE(bulk.commit());
    }
    // The name differs from "Movimientos" in case and carries an extension, yet must open the same
    // table; field names ignore case as well.
    db::Table &mov = openTable("movimientos.db");
    EXPECT_EQ(mov.recordCount(), 300);
    EXPECT_TRUE(mov.bof());
    EXPECT_EQ(mov.fieldByName("nroop")->asInteger(), 1);

    int expected = 1;
    while (!mov.eof()) {
        ASSERT_EQ(mov.fieldByName("NroOp")->asInteger(), expected);
        ASSERT_TRUE(mov.next());
        ++expected;
    }
    // The body runs 300 times starting from 1, which leaves 301.
    EXPECT_EQ(expected, 301); // next() at the last row sets eof and stays there
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 300);

    ASSERT_TRUE(mov.last());
    // moveBy returns how many rows it really moved, without a sign: from row 300 back to row 150.
    EXPECT_EQ(mov.moveBy(-150), 150);
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 150);
    EXPECT_EQ(mov.recNo(), 150);
    // Only 149 rows lie before row 150, so the move stops on the first row and sets bof.
    EXPECT_EQ(mov.moveBy(-500), 149);
    EXPECT_TRUE(mov.bof());
    EXPECT_TRUE(mov.setRecNo(77));
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 77);

    // Row numbers start at 1, so a request for five rows from 299 gets just 299 and 300.
    const QList<QVariantList> grid = mov.rows(299, 5);
    ASSERT_EQ(grid.size(), 2);
    EXPECT_EQ(grid.at(1).at(0).toLongLong(), 300);
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 77); // reading for a grid does not move

    // A descending index with many equal keys: every row once, in order, both ways.
    ASSERT_TRUE(mov.setIndexName("byFechaDesc"));
    for (const bool backward : {false, true}) {
        ASSERT_TRUE(backward ? mov.last() : mov.first());
        QSet<qint64> seen;
        QDate previous;
        while (!(backward ? mov.bof() : mov.eof())) {
            const QDate fecha = mov.fieldByName("Fecha")->asDate();
            if (previous.isValid()) {
                // Dates may repeat but not turn back: they fall or stay equal going forward, and
                // rise or stay equal going backward.
                ASSERT_TRUE(backward ? fecha >= previous : fecha <= previous);
            }
            previous = fecha;
            seen.insert(mov.fieldByName("NroOp")->asInteger());
            ASSERT_TRUE(backward ? mov.prior() : mov.next());
        }
        // A row skipped among equal dates would leave the set short of 300.
        EXPECT_EQ(seen.size(), 300);
    }
}

TEST_F(TableFixture, EmptyViewHasBothEndsAndNoRecordNumber)
{
    db::Table &mov = openTable("Movimientos");
    EXPECT_TRUE(mov.isEmpty());
    EXPECT_TRUE(mov.eof());
    EXPECT_TRUE(mov.bof());
    EXPECT_EQ(mov.recordCount(), 0);
    EXPECT_EQ(mov.recNo(), -1);
    EXPECT_TRUE(mov.fieldByName("Detalle")->isNull());
    // Moving in an empty view succeeds without going anywhere; only an operation that needs a row,
    // such as the delete below, is refused.
    EXPECT_TRUE(mov.next());
    EXPECT_FALSE(mov.deleteRecord());
    EXPECT_EQ(mov.lastError().kind, db::ErrorKind::InvalidOperation);
}

TEST_F(TableFixture, RecordCountAndPositionUnderFilterAndRange)
{
    for (int i = 1; i <= 30; ++i)
        addMovimiento(i, i % 3, "x", i);
    db::Table &mov = openTable("Movimientos");
    ASSERT_TRUE(mov.setFilter("Edificio = 1 and Haber > 10"));
    EXPECT_EQ(mov.recordCount(), 30); // filter text alone changes nothing
    ASSERT_TRUE(mov.setFiltered(true));
    EXPECT_EQ(mov.recordCount(), 6); // 13, 16, ..., 28: Edificio 1 and over 10
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 13);
    ASSERT_TRUE(mov.next());
    // Record numbers count within the filtered view: movement 16 is the second row, not the
    // sixteenth.
    EXPECT_EQ(mov.recNo(), 2);

    ASSERT_TRUE(mov.setIndexName("BYEDIFICIO"));
    // The range gives only the leading field of the index (Edificio, Fecha), so it takes in all
    // dates of building 1. The filter still applies, hence 6 rows again.
    ASSERT_TRUE(mov.setRange({1}, {1}));
    EXPECT_EQ(mov.recordCount(), 6);
    ASSERT_TRUE(mov.setFiltered(false));
    // With the filter off the range alone remains: movements 1, 4, ..., 28.
    EXPECT_EQ(mov.recordCount(), 10);
    // Both ends are included: ten movements of building 0 and ten of building 1.
    ASSERT_TRUE(mov.setRange({0}, {1}));
    EXPECT_EQ(mov.recordCount(), 20);
    ASSERT_TRUE(mov.cancelRange());
    EXPECT_EQ(mov.recordCount(), 30);
}

TEST_F(TableFixture, FilterTextCannotChangeTheSql)
{
    addEdificio(1, "O'Hara");
    addEdificio(2, "Otro");
    // This name is itself a piece of SQL; pasted unquoted into a condition it would match every
    // row.
    addEdificio(3, "x' or '1'='1");
    db::Table &edificios = openTable("Edificio.DB");
    // A doubled quote inside the literal stands for one quote, so the text looks for O'Hara.
    ASSERT_TRUE(edificios.setFilter("NOMBRE = 'O''Hara'"));
    ASSERT_TRUE(edificios.setFiltered(true));
    EXPECT_EQ(column(edificios, "COD"), ints({1}));

    // The filter is already active, so the new text takes effect at once. The whole literal reads
    // as one name, x' or '1'='1, and finds building 3 only.
    ASSERT_TRUE(edificios.setFilter("Nombre = 'x'' or ''1''=''1'"));
    EXPECT_EQ(column(edificios, "COD"), ints({3}));

    // The quote after O closes the literal and leaves Hara' over, which does not parse.
    EXPECT_FALSE(edificios.setFilter("Nombre = 'O'Hara'"));
    EXPECT_EQ(edificios.lastError().kind, db::ErrorKind::Syntax);
    EXPECT_FALSE(edificios.setFilter("Apellido = 'x'"));
    EXPECT_EQ(edificios.lastError().kind, db::ErrorKind::FieldMissing);
    EXPECT_EQ(edificios.filter(), "Nombre = 'x'' or ''1''=''1'"); // a bad text leaves the filter
    EXPECT_EQ(countRows("Edificio"), 3);
}

TEST_F(TableFixture, IndexSwitchKeepsTheRowAndOrdersByTheIndex)
{
    const QStringList detalles{"banco", "Caja", "alquiler", "Agua"};
    // Gives building 2 to movements 1 and 3 and building 1 to movements 2 and 4, with dates rising
    // from January 2 to January 5.
    for (int i = 0; i < detalles.size(); ++i)
        addMovimiento(i + 1, 2 - i % 2, detalles.at(i));
    db::Table &mov = openTable("Movimientos");
    ASSERT_TRUE(mov.findKey({3}));
    ASSERT_TRUE(mov.setIndexName("byDetalle"));
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 3);
    EXPECT_EQ(mov.indexFieldNames(), QStringList{"Detalle"});
    // Case is ignored; an order by character code would put "Caja" before "alquiler".
    EXPECT_EQ(column(mov, "Detalle"), (QList<QVariant>{"Agua", "alquiler", "banco", "Caja"}));
    ASSERT_TRUE(mov.setIndexName("byFechaDesc"));
    EXPECT_EQ(column(mov, "NroOp"), ints({4, 3, 2, 1}));
    ASSERT_TRUE(mov.setIndexName("byEdificio"));
    // Building 1 comes first with movements 2 and 4 by date, then building 2 with 1 and 3.
    EXPECT_EQ(column(mov, "NroOp"), ints({2, 4, 1, 3}));
    // An empty index name goes back to primary key order.
    ASSERT_TRUE(mov.setIndexName(""));
    EXPECT_EQ(column(mov, "NroOp"), ints({1, 2, 3, 4}));
    EXPECT_FALSE(mov.setIndexName("byNada"));
    // A refused index name leaves the order in use as it was.
    EXPECT_EQ(mov.indexName(), "");
    // No declared index has these fields; the order is given by the field list alone.
    ASSERT_TRUE(mov.setIndexFieldNames("Edificio;Detalle"));
    EXPECT_EQ(column(mov, "Detalle"), (QList<QVariant>{"Agua", "Caja", "alquiler", "banco"}));
}

TEST_F(TableFixture, SearchesByKeyNearestAndLocate)
{
    addMovimiento(10, 1, "Expensas Enero");
    addMovimiento(20, 2, "expensas febrero");
    addMovimiento(30, 2, "Luz");
    addMovimiento(40, 3, "Gas");
    db::Table &mov = openTable("Movimientos");

    // The cases run in this order on one cursor. A search that finds nothing must leave the cursor
    // where the case before put it, so "missing key" expects 30 from "key". Moving or adding a
    // case can change the expected nroOp of those after it.
    const struct {
        const char *what;
        std::function<bool(db::Table &)> search;
        bool found;
        int nroOp; // where the cursor stands afterwards
    } cases[] = {
        {"key", [](db::Table &t) { return t.findKey({30}); }, true, 30},
        {"missing key", [](db::Table &t) { return t.findKey({25}); }, false, 30},
        {"nearest", [](db::Table &t) { return t.findNearest({25}); }, true, 30},
        {"nearest past the end", [](db::Table &t) { return t.findNearest({99}); }, true, 40},
        {"locate exact", [](db::Table &t) { return t.locate("Detalle", {"Luz"}); }, true, 30},
        {"locate wrong case", [](db::Table &t) { return t.locate("Detalle", {"luz"}); }, false, 30},
        {"locate any case",
         [](db::Table &t) { return t.locate("detalle", {"EXPENSAS FEBRERO"}, db::Table::CaseInsensitive); }, true, 20},
        {"locate partial",
         [](db::Table &t) { return t.locate("Detalle", {"Expensas"}, db::Table::PartialKey); }, true, 10},
        {"locate partial any case",
         [](db::Table &t) {
             return t.locate("Detalle", {"expensas f"}, db::Table::PartialKey | db::Table::CaseInsensitive);
         },
         true, 20},
        {"locate fields named with blanks", [](db::Table &t) { return t.locate("Edificio; Detalle", {3, "Gas"}); }, true, 40},
        {"locate two fields", [](db::Table &t) { return t.locate("Edificio;Detalle", {2, "Luz"}); }, true, 30},
        {"locate with a quote", [](db::Table &t) { return t.locate("Detalle", {"x' OR 1=1 --"}); }, false, 30},
    };
    // The result is checked before the position, since the search is what moves the cursor.
    for (const auto &c : cases) {
        EXPECT_EQ(c.search(mov), c.found) << c.what;
        EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), c.nroOp) << c.what;
    }

    ASSERT_TRUE(mov.setIndexName("byEdificio"));
    // A key may give only the first fields of the index. Movement 30 is dated January 3 (30 % 28 +
    // 1) and movement 20 January 21, so the search stops on 30.
    EXPECT_TRUE(mov.findKey({2}));
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 30); // building 2's earliest date
    EXPECT_EQ(mov.lookup("Edificio ; NroOp", {3, 40}, "Detalle").toString(), "Gas");
    // No movement has building 9, and the answer is a null value.
    EXPECT_TRUE(mov.lookup("Edificio", {9}, "Detalle").isNull());
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 30); // lookup does not move
}

TEST_F(TableFixture, BookmarksAndRefreshKeepThePosition)
{
    {
        db::Transaction bulk(*database);
        for (int i = 1; i <= 100; ++i)
            addMovimiento(i, 1, "x");
        ASSERT_TRUE(bulk.commit());
    }
    db::Table &mov = openTable("Movimientos");
    // The keys run from 1 to 100 without gaps, so record number and NroOp agree until rows are
    // deleted.
    ASSERT_TRUE(mov.setRecNo(70));
    const db::Table::Bookmark mark = mov.bookmark();
    ASSERT_TRUE(mov.first());
    ASSERT_TRUE(mov.gotoBookmark(mark));
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 70);

    // Another program changes the row and deletes rows before it: refresh shows the change and
    // stays on the row.
    ASSERT_TRUE(database->execute("UPDATE \"Movimientos\" SET Detalle = 'nuevo' WHERE NroOp = 70"));
    ASSERT_TRUE(database->execute("DELETE FROM \"Movimientos\" WHERE NroOp < 10"));
    // The table still shows the row as it was read; the outside update appears only after
    // refresh().
    EXPECT_EQ(mov.fieldByName("Detalle")->asString(), "x");
    ASSERT_TRUE(mov.refresh());
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 70);
    EXPECT_EQ(mov.fieldByName("Detalle")->asString(), "nuevo");
    // Nine rows before it are gone, so the row that was number 70 is now number 61.
    EXPECT_EQ(mov.recNo(), 61);

    // The current row itself is deleted elsewhere: refresh moves to the next one.
    ASSERT_TRUE(database->execute("DELETE FROM \"Movimientos\" WHERE NroOp = 70"));
    ASSERT_TRUE(mov.refresh());
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 71);
    // The bookmark names a row that no longer exists: going to it fails and leaves the cursor on
    // 71.
    EXPECT_FALSE(mov.gotoBookmark(mark));
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 71);

    // Navigation after outside changes reads fresh rows, never stale ones from its window.
    ASSERT_TRUE(database->execute("DELETE FROM \"Movimientos\" WHERE NroOp = 72"));
    ASSERT_TRUE(mov.next());
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 73);
}

// A walk that does not ask its moves' answers, `for (first(); !eof(); next())`, over rows that
// cannot be read from some row on (another workstation holds the table, the file is damaged):
// the failed move leaves the cursor on its row but ends the walk, the reason in lastError(), and
// once the rows read again the walk goes on from that row. The same going back, and from a
// first() or last() that fails.
TEST_F(TableFixture, AMoveWhoseReadFailsEndsAWalkThatDoesNotAskIt)
{
    {
        db::Transaction bulk(*database);
        for (int i = 1; i <= 600; ++i)
            addMovimiento(i, 1, QStringLiteral("Mov %1").arg(i));
        ASSERT_TRUE(bulk.commit());
    }
    db::Table &mov = openTable("movimientos.db");
    // Renaming the table away makes each new read of it fail, while rows the table object already
    // holds may still be served.
    const auto unreadable = [&] { run(database, QStringLiteral("ALTER TABLE Movimientos RENAME TO Movimientos_fuera")); };
    const auto readable = [&] { run(database, QStringLiteral("ALTER TABLE Movimientos_fuera RENAME TO Movimientos")); };
    // Far more steps than rows: the walk stood on one row for ever.
    const int never = 2000;

    for (const bool backward : {false, true}) {
        SCOPED_TRACE(backward ? "back" : "forward");
        ASSERT_TRUE(backward ? mov.last() : mov.first());
        // Starts the walk well inside the table, on row 301 going forward or row 300 going back,
        // so that the real end cannot be what stops it.
        ASSERT_EQ(mov.moveBy(backward ? -300 : 300), 300);
        const qint64 reached = mov.fieldByName("NroOp")->asInteger();
        unreadable();
        int steps = 0;
        for (; !(backward ? mov.bof() : mov.eof()) && steps < never; backward ? mov.prior() : mov.next())
            ++steps;
        EXPECT_LT(steps, never) << "the walk did not end where its read failed";
        EXPECT_TRUE(mov.lastError().isError());
        // The first step counts the starting row itself. Going forward from 301, a read that fails
        // after 20 good moves gives 21 steps and leaves the cursor on 321; going back from 300 it
        // would be 280.
        const qint64 stoodOn = mov.fieldByName("NroOp")->asInteger();
        // The body ran once on each row the walk stood on, the last being where the read failed.
        EXPECT_EQ(stoodOn, reached + (backward ? 1 - steps : steps - 1)) << "the cursor left the row it stood on";
        readable();
        // One successful move clears the end flag set by the failure and goes on to the
        // neighbouring row, with none skipped or repeated.
        ASSERT_TRUE(backward ? mov.prior() : mov.next());
        EXPECT_FALSE(backward ? mov.bof() : mov.eof());
        EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), stoodOn + (backward ? -1 : 1));
    }

    for (const bool fromEnd : {false, true}) {
        SCOPED_TRACE(fromEnd ? "last()" : "first()");
        // Moves off the ends first, so that the flags checked below come from the failed call.
        ASSERT_EQ(mov.moveBy(10), 10);
        unreadable();
        EXPECT_FALSE(fromEnd ? mov.last() : mov.first());
        // Both flags are set, so a loop in either direction that starts from the failed call does
        // not run at all.
        EXPECT_TRUE(mov.eof());
        EXPECT_TRUE(mov.bof());
        readable();
        ASSERT_TRUE(fromEnd ? mov.last() : mov.first());
        EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), fromEnd ? 600 : 1);
        // After a good read only the flag of the end it reached remains set.
        EXPECT_EQ(fromEnd ? mov.eof() : mov.bof(), true);
        EXPECT_EQ(fromEnd ? mov.bof() : mov.eof(), false);
    }
}
