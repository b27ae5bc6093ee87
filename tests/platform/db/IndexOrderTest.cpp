#include "TableFixture.h"

#include "OtherConnection.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"

#include "platform/db/Field.h"

#include <sqlite3.h>

// A cursor reads its rows by key: the index's fields in the index's direction, then the rowid, so
// that rows of equal keys keep the order they were added in. Opening a table by an index, or going
// to its end, reads a window in that order; the engine must read the index itself in that order, or
// it sorts every run of equal keys it meets (every movement of a building, by a building's index)
// however few rows it is asked for.
class IndexOrder : public TableFixture
{
protected:
    // The windows the cursor reads by each index of the ledger, from either end. SQLite keeps the
    // rowids under each key of an index ascending and takes no rowid column in an index, so it
    // sorts the equal keys of a descending index (which none of the programs' layouts declares).
    static QStringList windowsByIndex()
    {
        QStringList orders{"edificio ASC, fecha ASC, rowid ASC", "edificio DESC, fecha DESC, rowid DESC",
                           "detalle COLLATE espanol ASC, rowid ASC", "detalle COLLATE espanol DESC, rowid DESC"};
        if (TestEngine::onServer())
            orders << "fecha DESC, rowid DESC" << "fecha ASC, rowid ASC";
        for (QString &order : orders)
            order = QStringLiteral("SELECT rowid, * FROM movimientos ORDER BY %1 LIMIT 256").arg(order);
        return orders;
    }

    // How the engine reads `sql`, with every sort it would rather avoid made as dear as it gets:
    // a sort stays in the plan only where no index gives the order.
    QString plan(const QString &sql) const
    {
        if (TestEngine::onServer()) {
            const ServerSide server(TestEngine::addressOf(folder.path()).database);
            return server.value("SET enable_seqscan = off; SET enable_bitmapscan = off; SET enable_sort = off; "
                                "SET enable_incremental_sort = off; EXPLAIN (FORMAT JSON) "
                                + sql.toUtf8());
        }
        QString steps;
        sqlite3_stmt *explain = nullptr;
        const QByteArray text = "EXPLAIN QUERY PLAN " + sql.toUtf8();
        EXPECT_EQ(sqlite3_prepare_v2(database->handle(), text.constData(), -1, &explain, nullptr), SQLITE_OK);
        while (sqlite3_step(explain) == SQLITE_ROW)
            steps += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(explain, 3))) + u'\n';
        sqlite3_finalize(explain);
        return steps;
    }

    void expectEachIndexReadInOrder() const
    {
        for (const QString &sql : windowsByIndex()) {
            const QString steps = plan(sql);
            ASSERT_FALSE(steps.isEmpty()) << sql.toStdString();
            EXPECT_FALSE(steps.contains(QLatin1String("Sort")) || steps.contains(QLatin1String("TEMP B-TREE")))
                << sql.toStdString() << "\n" << steps.toStdString();
        }
    }

    // Movements of one building on one day, added out of their numbers' order.
    void addEqualKeys()
    {
        for (int nroOp : {57, 1, 29, 85})
            addMovimiento(nroOp, 3, QStringLiteral("Expensas"));
        addMovimiento(2, 1, QStringLiteral("Luz"));
    }

    // The movements' numbers as the cursor reads them by each index, from the first row and from
    // the last one.
    QList<QList<QVariant>> readByEachIndex()
    {
        QList<QList<QVariant>> reads;
        db::Table &table = openTable(QStringLiteral("Movimientos"));
        for (const QString &index : table.indexNames()) {
            EXPECT_TRUE(table.setIndexName(index));
            reads << column(table, QStringLiteral("NroOp"));
            QList<QVariant> back;
            for (table.last(); !table.bof(); table.prior())
                back.prepend(table.fieldByName(QStringLiteral("NroOp"))->value());
            reads << back;
        }
        table.close();
        return reads;
    }
};

TEST_F(IndexOrder, EachIndexOfANewFolderIsReadInTheCursorsOrderWithNoSort)
{
    addEqualKeys();
    expectEachIndexReadInOrder();
}

// A folder whose indexes an earlier version built on their fields alone gets them built again when
// it is opened: read in order with no sort, with the same rows in the same order.
TEST_F(IndexOrder, AnOlderFolderGetsItsIndexesBuiltAgainWithItsRowsInTheSameOrder)
{
    addEqualKeys();
    const QList<QList<QVariant>> before = readByEachIndex();
    {
        OtherConnection older(folder.path());
        for (const char *sql : {"DROP INDEX \"movimientos$byedificio\"", "CREATE INDEX \"movimientos$byedificio\" ON movimientos (edificio, fecha)",
                                "DROP INDEX \"movimientos$byfechadesc\"", "CREATE INDEX \"movimientos$byfechadesc\" ON movimientos (fecha DESC)"})
            ASSERT_TRUE(older.exec(QString::fromLatin1(sql))) << sql;
    }
    tables.clear();
    database.reset();
    db::Error error;
    database = db::Database::open(folder.path(), &error);
    ASSERT_TRUE(database) << error.message.toStdString();

    expectEachIndexReadInOrder();
    EXPECT_EQ(readByEachIndex(), before);
}
