#include "platform/db/storage/Database.h"
#include "platform/db/sql/Query.h"
#include "platform/db/storage/Transaction.h"
#include "tests/NoticesTold.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>

#include <optional>
#include <utility>

using db::FieldType;
using db::Query;

namespace {

class QueryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db::Error error;
        m_db = db::Database::open(m_dir.path(), &error);
        ASSERT_TRUE(m_db) << error.message.toStdString();
        const db::TableLayout ctacte{QStringLiteral("CtaCte"),
                                     {{QStringLiteral("PROPIETARI"), FieldType::Integer},
                                      {QStringLiteral("NROOP"), FieldType::Integer},
                                      {QStringLiteral("FECHA"), FieldType::Date},
                                      {QStringLiteral("CONCEPTO"), FieldType::String, 40},
                                      {QStringLiteral("GASTOS_D"), FieldType::Currency},
                                      {QStringLiteral("PAGADO"), FieldType::Boolean}},
                                     {QStringLiteral("PROPIETARI"), QStringLiteral("NROOP")},
                                     {}};
        ASSERT_TRUE(m_db->createTable(ctacte, &error)) << error.message.toStdString();
        const struct {
            int owner, number;
            QDate date;
            const char *text;
            double amount;
            bool paid;
        } rows[] = {
            {12, 1, QDate(2024, 1, 10), "Expensas 01/2024", 100.5, true},
            {12, 2, QDate(2024, 2, 10), "O'Hara", 0, false},
            {12, 3, QDate(2024, 3, 10), "Luz", 25.25, false},
            {13, 1, QDate(2024, 1, 10), "Expensas 01/2024", 80, true},
        };
        Query insert(m_db);
        insert.setSql(QStringLiteral("INSERT INTO \"C:\\Datos\\CtaCte.DB\" (PROPIETARI, NROOP, FECHA, CONCEPTO, GASTOS_D, PAGADO)"
                                     " VALUES (:p, :n, :f, :c, :g, :pagado)"));
        for (const auto &r : rows) {
            insert.bindValue(QStringLiteral("p"), r.owner);
            insert.bindValue(QStringLiteral(":N"), r.number);
            insert.bindValue(QStringLiteral("f"), r.date);
            insert.bindValue(QStringLiteral("c"), QString::fromUtf8(r.text));
            insert.bindValue(QStringLiteral("g"), r.amount);
            insert.bindValue(QStringLiteral("PAGADO"), r.paid);
            ASSERT_TRUE(insert.exec()) << insert.lastError().message.toStdString();
        }
    }

    QTemporaryDir m_dir;
    std::shared_ptr<db::Database> m_db;
};

} // namespace

TEST_F(QueryTest, AQuotedFullPathOfATableFileNamesItsTable)
{
    for (const char *path : {"C:\\Datos\\ctacte.db", "/x/y/CTACTE.DB", "ctacte.Db"}) {
        Query q(m_db);
        q.setSql(QStringLiteral("SELECT * FROM \"%1\" WHERE (PROPIETARI = 12) and (GASTOS_D > 0) ORDER BY NROOP")
                     .arg(QString::fromUtf8(path)));
        ASSERT_TRUE(q.open()) << path << ": " << q.lastError().message.toStdString();
        EXPECT_EQ(q.recordCount(), 2) << path;
    }

    Query missing(m_db);
    missing.setSql(QStringLiteral("DELETE FROM \"C:\\Datos\\Caja.db\""));
    EXPECT_FALSE(missing.exec());
    EXPECT_EQ(missing.lastError().kind, db::ErrorKind::TableMissing);
    EXPECT_EQ(missing.lastError().message, QStringLiteral("No existe la tabla \"C:\\Datos\\Caja.db\"."));
}

TEST_F(QueryTest, ItsRowsAreWalkedLikeATableWithFieldsInTheirOwnTypes)
{
    Query q(m_db);
    q.setSql(QStringLiteral("SELECT CONCEPTO, fecha, PAGADO, GASTOS_D * 2 AS DOBLE FROM ctacte WHERE PROPIETARI = ? ORDER BY NROOP"));
    q.addBindValue(12);
    ASSERT_TRUE(q.open()) << q.lastError().message.toStdString();
    EXPECT_EQ(q.fieldNames(), (QStringList{"CONCEPTO", "FECHA", "PAGADO", "DOBLE"}));
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.value(QStringLiteral("FECHA")), QVariant(QDate(2024, 1, 10)));
    EXPECT_EQ(q.value(QStringLiteral("pagado")), QVariant(true));
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("DOBLE")).toDouble(), 201.0);

    QStringList concepts;
    for (q.first(); !q.eof(); q.next())
        concepts << q.value(0).toString();
    EXPECT_EQ(concepts, (QStringList{"Expensas 01/2024", "O'Hara", "Luz"}));
    q.last();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.value(QStringLiteral("CONCEPTO")), QVariant(QStringLiteral("Luz")));
    q.prior();
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_EQ(q.value(QStringLiteral("Nada")), QVariant());
}

TEST_F(QueryTest, ValuesAreBoundAndNeverChangeTheStatement)
{
    Query q(m_db);
    q.setSql(QStringLiteral("SELECT NROOP FROM \"/datos/CtaCte.db\" WHERE CONCEPTO = :C"));
    q.bindValue(QStringLiteral("C"), QStringLiteral("O'Hara"));
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.recordCount(), 1);
    q.bindValue(QStringLiteral("C"), QStringLiteral("x' OR '1'='1"));
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.recordCount(), 0);

    Query remove(m_db);
    remove.setSql(QStringLiteral("DELETE FROM ctacte"));
    EXPECT_FALSE(remove.open()); // open() reads; it never runs a statement that writes
    EXPECT_EQ(remove.lastError().kind, db::ErrorKind::InvalidOperation);

    remove.setSql(QStringLiteral("DELETE FROM \"C:\\Datos\\CtaCte.db\" WHERE PROPIETARI = :NROREG AND CONCEPTO <> ':NROREG'"));
    EXPECT_FALSE(remove.exec());
    EXPECT_EQ(remove.lastError().message, QStringLiteral("Falta el valor del parámetro \"NROREG\" de la consulta."));
    remove.bindValue(QStringLiteral("NROREG"), 12);
    ASSERT_TRUE(remove.exec()) << remove.lastError().message.toStdString();
    EXPECT_EQ(remove.changedRows(), 3);
}

// A query the engine refuses says why, also on a server, which refuses it only once it runs: it
// never reads as a statement that returns no rows.
TEST_F(QueryTest, AQueryTheEngineRefusesTellsTheEnginesReason)
{
    const std::pair<const char *, db::ErrorKind> cases[] = {
        {"SELECT NOHAY FROM CtaCte", db::ErrorKind::FieldMissing},
        {"SELECT COUNT(*) FROM NoEsta", db::ErrorKind::TableMissing},
    };
    for (const auto &[sql, kind] : cases) {
        Query q(m_db);
        q.setSql(QString::fromUtf8(sql));
        EXPECT_FALSE(q.open()) << sql;
        EXPECT_EQ(q.lastError().kind, kind) << sql << ": " << q.lastError().message.toStdString();
    }
}

TEST_F(QueryTest, ALongResultIsReadAWindowAtATimeAndHoldsOffNoWriter)
{
    const int rows = 1000; // several windows
    ASSERT_TRUE(m_db->execute("CREATE TABLE Serie (N INTEGER)"));
    ASSERT_TRUE(m_db->execute("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < ?) "
                              "INSERT INTO Serie SELECT n FROM s", {rows}));
    Query q(m_db);
    q.setSql("SELECT N FROM Serie ORDER BY N DESC");
    ASSERT_TRUE(q.open()) << q.lastError().message.toStdString();
    // While the result is open, the folder's connection still writes; the result keeps what it read.
    ASSERT_TRUE(m_db->execute("UPDATE Serie SET N = -N WHERE N = 1"));
    int seen = 0;
    for (q.first(); !q.eof(); q.next())
        EXPECT_EQ(q.value(0).toInt(), rows - seen++);
    EXPECT_EQ(seen, rows);
    EXPECT_EQ(q.recordCount(), rows);
    // Backwards across the windows, from the end.
    q.last();
    EXPECT_EQ(q.recNo(), rows);
    for (int n = 1; !q.bof(); q.prior(), ++n)
        ASSERT_EQ(q.value(0).toInt(), n) << q.recNo();
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_EQ(q.value(0).toInt(), rows);
}

// A read of the rows that fails part way (on the file, a window read after the first; on a server,
// the result read when the query opens) ends a walk as its last row would, but the walk learns it:
// its move answers false and the query says why. The rows passed before it are not the result.
TEST_F(QueryTest, AReadThatFailsEndsTheWalkAndTheWalkLearnsIt)
{
    ASSERT_TRUE(m_db->execute("CREATE TABLE Serie (N INTEGER)"));
    ASSERT_TRUE(m_db->execute("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < ?) "
                              "INSERT INTO Serie SELECT n FROM s", {600}));
    // From row 300 on no value can be worked out: no whole number holds the opposite of the least.
    Query q(m_db);
    q.setSql("SELECT N, CASE WHEN N < 300 THEN N ELSE abs(-9223372036854775807 - 1) END AS V FROM Serie");
    int walked = 0;
    const bool whole = q.open() && q.forEachRow([&] { ++walked; });
    EXPECT_FALSE(whole);
    EXPECT_LT(walked, 300);
    EXPECT_TRUE(q.lastError().isError());
    EXPECT_TRUE(q.eof());
    if (!q.isOpen())
        return; // the server refused the result whole
    // Stepped by hand, the move that meets the failure answers false, and so does any move after.
    ASSERT_TRUE(q.first());
    int steps = 1;
    bool moved = true;
    while (moved && !q.eof()) {
        moved = q.next();
        steps += moved && !q.eof();
    }
    EXPECT_FALSE(moved);
    EXPECT_EQ(steps, walked);
    EXPECT_TRUE(q.eof());
    EXPECT_FALSE(q.next());
}

// A column that reads a table's stored number passes the one reading of stored numbers: an older
// file's amount beyond money's range is told once, naming the table, the column and the row (by
// its key, found in the table where the query does not give it), and read as empty, read whole inside a scope or a window at
// a time outside one; a column the query works out is given as it is.
TEST_F(QueryTest, AStoredNumberBeyondItsColumnIsToldOnceAndReadAsEmpty)
{
    QStringList told;
    const StoredValuesTold notices(told);
    ASSERT_TRUE(m_db->execute(QStringLiteral("DELETE FROM CtaCte")));
    ASSERT_TRUE(m_db->execute(QStringLiteral("INSERT INTO CtaCte (PROPIETARI, NROOP, GASTOS_D) VALUES (5001, 7, ?), (5002, 8, 20)"),
                              {1e15}));
    const auto read = [&](const char *sql) {
        Query query(m_db);
        query.setSql(QString::fromUtf8(sql));
        QStringList rows;
        if (!query.open())
            return QStringList{query.lastError().message};
        for (; !query.eof(); query.next()) {
            QStringList row;
            for (int column = 0; column < query.fieldNames().size(); ++column)
                row << (query.value(column).isNull() ? QStringLiteral("vacío") : QString::number(query.value(column).toDouble(), 'f', 0));
            rows << row.join(u' ');
        }
        return rows;
    };
    const struct {
        const char *sql;
        QStringList rows;
    } cases[] = {
        {"SELECT PROPIETARI, NROOP, GASTOS_D FROM CtaCte ORDER BY NROOP", {"5001 7 vacío", "5002 8 20"}},
        {"SELECT c.GASTOS_D AS Importe, c.NROOP FROM CtaCte c ORDER BY c.NROOP", {"vacío 7", "20 8"}},
        {"SELECT GASTOS_D FROM CtaCte ORDER BY NROOP", {"vacío", "20"}},
        {"SELECT GASTOS_D / 2 AS GASTOS_D FROM CtaCte ORDER BY NROOP", {"500000000000000", "10"}},
    };
    for (const bool inScope : {false, true}) {
        std::optional<db::Transaction> scope;
        if (inScope)
            scope.emplace(*m_db);
        for (const auto &c : cases)
            EXPECT_EQ(read(c.sql), c.rows) << c.sql << (inScope ? " (en un alcance)" : "");
    }
    EXPECT_EQ(told, (QStringList{QStringLiteral("La tabla CtaCte guarda en GASTOS_D un número fuera de rango (1000000000000000), "
                                                "en la fila de PROPIETARI 5001, NROOP 7: se lee como vacío.")}));
}
