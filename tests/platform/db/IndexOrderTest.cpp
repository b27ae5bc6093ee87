#include "TableFixture.h"

#include "OtherConnection.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"

#include "platform/db/Field.h"

#include <sqlite3.h>

#include <algorithm>

// A cursor reads its rows by key: the index's fields in the index's direction, an empty value below
// every other one, then equal keys in the order they were added (rowid). It reads a window at a
// time, each from where the last one ended; the engine must hold the rows in that very order, or a
// walk misses rows or meets them twice. And it must read the index itself in that order, or it
// sorts every run of equal keys it meets (every movement of a building, by a building's index)
// however few rows it is asked for.
class IndexOrder : public TableFixture
{
protected:
    struct Movimiento {
        int nroOp;
        QVariant edificio, fecha, detalle;
    };

    // More movements than a window holds, added in the order of their numbers (so the rowids follow
    // them on either engine), with empty buildings, dates and descriptions among them.
    void addLedger()
    {
        db::Error error;
        for (int n = 1; n <= 600; ++n) {
            const Movimiento m{n, n % 7 == 0 ? QVariant() : QVariant(n % 5),
                               n % 11 == 0 ? QVariant() : QVariant(QDate(2024, 1, 1).addDays(n % 30).toString(Qt::ISODate)),
                               n % 13 == 0 ? QVariant() : QVariant(QStringLiteral("%1").arg(n % 17, 2, 10, QLatin1Char('0')))};
            ASSERT_TRUE(database->execute("INSERT INTO \"Movimientos\" (NroOp, Edificio, Fecha, Detalle) VALUES (?, ?, ?, ?)",
                                          {m.nroOp, m.edificio, m.fecha, m.detalle}, &error))
                << error.message.toStdString();
            ledger << m;
        }
    }

    // The numbers in the order a cursor reads them by `key` (the fixture's indexes), descending
    // when `descending`.
    QList<QVariant> expectedOrder(const std::function<QVariantList(const Movimiento &)> &key, bool descending) const
    {
        QList<Movimiento> rows = ledger;
        const auto below = [](const QVariant &a, const QVariant &b) {
            if (a.isNull() || b.isNull())
                return a.isNull() && !b.isNull();
            return QVariant::compare(a, b) == QPartialOrdering::Less;
        };
        std::stable_sort(rows.begin(), rows.end(), [&](const Movimiento &a, const Movimiento &b) {
            const QVariantList ka = key(a), kb = key(b);
            for (int i = 0; i < ka.size(); ++i)
                if (below(ka.at(i), kb.at(i)) || below(kb.at(i), ka.at(i)))
                    return below(ka.at(i), kb.at(i)) != descending;
            return (a.nroOp < b.nroOp) != descending;
        });
        QList<QVariant> numbers;
        for (const Movimiento &m : rows)
            numbers << m.nroOp;
        return numbers;
    }

    // Walks the ledger by every order both ways, as a window of the programs does.
    void expectEveryOrderWalkedWhole()
    {
        const struct {
            const char *index;
            std::function<QVariantList(const Movimiento &)> key;
            bool descending;
        } orders[] = {
            {"", [](const Movimiento &m) { return QVariantList{m.nroOp}; }, false},
            {"byEdificio", [](const Movimiento &m) { return QVariantList{m.edificio, m.fecha}; }, false},
            {"byDetalle", [](const Movimiento &m) { return QVariantList{m.detalle}; }, false},
            {"byFechaDesc", [](const Movimiento &m) { return QVariantList{m.fecha}; }, true},
        };
        db::Table &table = openTable(QStringLiteral("Movimientos"));
        db::Field *nroOp = table.fieldByName(QStringLiteral("NroOp"));
        for (const auto &order : orders) {
            SCOPED_TRACE(order.index);
            ASSERT_TRUE(table.setIndexName(QString::fromLatin1(order.index)));
            QList<QVariant> forward, back;
            for (table.first(); !table.eof(); table.next())
                forward << nroOp->value();
            for (table.last(); !table.bof(); table.prior())
                back.prepend(nroOp->value());
            const QList<QVariant> expected = expectedOrder(order.key, order.descending);
            EXPECT_EQ(forward, expected);
            EXPECT_EQ(back, expected);
        }
        table.close();
    }

    // The windows a cursor reads by each index that is not unique, from either end. SQLite keeps
    // the rowids under each key of an index ascending and takes no rowid column in an index, so it
    // sorts the equal keys of a descending index (which none of the programs' layouts declares).
    static QStringList windowsByIndex()
    {
        QStringList orders{"edificio ASC NULLS FIRST, fecha ASC NULLS FIRST, rowid ASC",
                           "edificio DESC NULLS LAST, fecha DESC NULLS LAST, rowid DESC",
                           "detalle COLLATE espanol ASC NULLS FIRST, rowid ASC",
                           "detalle COLLATE espanol DESC NULLS LAST, rowid DESC"};
        if (TestEngine::onServer())
            orders << "fecha DESC NULLS LAST, rowid DESC" << "fecha ASC NULLS FIRST, rowid ASC";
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

    QList<Movimiento> ledger;
};

TEST_F(IndexOrder, EveryOrderOfANewFolderIsWalkedWholeBothWaysAndReadWithNoSort)
{
    addLedger();
    expectEveryOrderWalkedWhole();
    expectEachIndexReadInOrder();
}

// A folder whose indexes an earlier version built in the server's own order (empty values above
// the others, equal keys in no order, the primary key as a key constraint) gets them built again
// when it is opened, its rows as they were.
TEST_F(IndexOrder, AnOlderFolderOnTheServerGetsItsIndexesBuiltAgainInTheCursorsOrder)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "a file's indexes were always built so";
    addLedger();
    {
        OtherConnection older(folder.path());
        for (const char *sql : {"DROP INDEX \"movimientos$byedificio\"", "CREATE INDEX \"movimientos$byedificio\" ON movimientos (edificio, fecha)",
                                "DROP INDEX \"movimientos$bydetalle\"", "CREATE INDEX \"movimientos$bydetalle\" ON movimientos (detalle COLLATE espanol)",
                                "DROP INDEX \"movimientos$byfechadesc\"", "CREATE INDEX \"movimientos$byfechadesc\" ON movimientos (fecha DESC)",
                                "ALTER TABLE movimientos DROP CONSTRAINT IF EXISTS movimientos_pkey", "DROP INDEX IF EXISTS movimientos_pkey",
                                "ALTER TABLE movimientos ADD CONSTRAINT movimientos_pkey UNIQUE (nroop)"})
            ASSERT_TRUE(older.exec(QString::fromLatin1(sql))) << sql;
    }
    tables.clear();
    database.reset();
    db::Error error;
    database = db::Database::open(folder.path(), &error);
    ASSERT_TRUE(database) << error.message.toStdString();

    expectEachIndexReadInOrder();
    expectEveryOrderWalkedWhole();
    // The key still refuses a number twice.
    EXPECT_FALSE(database->execute("INSERT INTO \"Movimientos\" (NroOp) VALUES (?)", {600}, &error));
}
