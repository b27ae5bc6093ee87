// Moving through a large view in every direction, with record numbers, empty keys and lookup
// fields: the costs that must not grow with the position, and the answers that must not change.

#include "TableFixture.h"
#include "tests/TestEngine.h"

#include "platform/db/Field.h"

#include <sqlite3.h>

namespace {

// Counts the virtual machine steps SQLite runs on a connection while it lives: a measure of the
// rows a read visits that does not depend on the machine's speed.
class WorkCounter
{
public:
    explicit WorkCounter(sqlite3 *connection) : m_connection(connection)
    {
        sqlite3_progress_handler(m_connection, 1, [](void *count) { return ++*static_cast<int *>(count), 0; }, &m_count);
    }
    ~WorkCounter() { sqlite3_progress_handler(m_connection, 0, nullptr, nullptr); }
    int count() const { return m_count; }

private:
    sqlite3 *m_connection;
    int m_count = 0;
};

// Counts the statements a connection runs while it lives.
class StatementCounter
{
public:
    explicit StatementCounter(sqlite3 *connection) : m_connection(connection)
    {
        sqlite3_trace_v2(m_connection, SQLITE_TRACE_STMT, [](unsigned, void *count, void *, void *) {
            return ++*static_cast<int *>(count), 0;
        }, &m_count);
    }
    ~StatementCounter() { sqlite3_trace_v2(m_connection, 0, nullptr, nullptr); }
    int count() const { return m_count; }

private:
    sqlite3 *m_connection;
    int m_count = 0;
};

} // namespace

class Scrolling : public TableFixture
{
protected:
    void SetUp() override
    {
        SKIP_ON_SERVER("counts SQLite's own work");
        TableFixture::SetUp();
    }

    // `rows` movements; every seventh has no building, so the byEdificio order has empty keys.
    void fill(int rows)
    {
        ASSERT_TRUE(database->execute(
            "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < ?) "
            "INSERT INTO \"Movimientos\" (NroOp, Edificio, Detalle, Fecha) "
            "SELECT n, CASE WHEN n % 7 = 0 THEN NULL ELSE n % 5 END, 'Mov ' || n, "
            "CASE WHEN n % 11 = 0 THEN NULL ELSE date('2024-01-01', '+' || (n % 300) || ' days') END FROM s",
            {rows}));
    }
};

TEST_F(Scrolling, AWindowReadBackwardsSeeksItsIndexAsForwards)
{
    fill(50000);
    db::Table &mov = openTable("Movimientos");
    const auto work = [&](bool backward) {
        EXPECT_TRUE(mov.setRecNo(1000)); // no window kept: the next step reads one
        WorkCounter counter(database->handle());
        EXPECT_TRUE(backward ? mov.prior() : mov.next());
        EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), backward ? 999 : 1001);
        return counter.count();
    };
    const int forwards = work(false);
    const int backwards = work(true);
    EXPECT_LT(backwards, 3 * forwards + 1000) << "forwards " << forwards;
}

TEST_F(Scrolling, EveryOrderReadsTheSameRowsBothWaysWithTheirRecordNumbers)
{
    fill(1500);
    db::Table &mov = openTable("Movimientos");
    for (const char *index : {"", "byEdificio", "byFechaDesc", "byDetalle"}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(mov.setIndexName(index));
        const QList<QVariant> forwards = column(mov, "NroOp");
        ASSERT_EQ(forwards.size(), 1500);
        ASSERT_TRUE(mov.last());
        QList<QVariant> backwards;
        while (!mov.bof()) {
            backwards.prepend(mov.fieldByName("NroOp")->value());
            ASSERT_TRUE(mov.prior());
        }
        EXPECT_EQ(backwards, forwards);
        // Record numbers, by steps, by jumps and by number, agree with the forward walk.
        const struct {
            int from, by, recNo;
        } moves[] = {{1, 1, 2}, {1, 700, 701}, {1400, -1300, 100}, {1000, 600, 1500}, {300, -600, 1}, {1500, -1, 1499}};
        for (const auto &m : moves) {
            ASSERT_TRUE(mov.setRecNo(m.from));
            mov.moveBy(m.by);
            EXPECT_EQ(mov.fieldByName("NroOp")->value(), forwards.at(m.recNo - 1)) << m.from << " by " << m.by;
            EXPECT_EQ(mov.recNo(), m.recNo) << m.from << " by " << m.by;
        }
        for (int recNo : {1, 2, 257, 900, 1500}) {
            ASSERT_TRUE(mov.setRecNo(recNo));
            EXPECT_EQ(mov.fieldByName("NroOp")->value(), forwards.at(recNo - 1));
            ASSERT_TRUE(mov.locate("NroOp", {forwards.at(recNo - 1)}));
            EXPECT_EQ(mov.recNo(), recNo); // counted, not known from a move
        }
    }
}

TEST_F(Scrolling, LookupFieldsAskOncePerKeyUntilTheLookedUpTableIsWritten)
{
    fill(600);
    for (int cod = 0; cod < 5; ++cod)
        addEdificio(cod, QStringLiteral("Edificio %1").arg(cod));
    db::Table &edificios = openTable("Edificio");
    db::Table mov;
    mov.setDatabase(database);
    mov.setTableName("Movimientos");
    db::Field *nombre = mov.addLookupField("NOMBRE_E", db::FieldType::String, 40, "Edificio", &edificios, "COD", "NOMBRE");
    ASSERT_TRUE(mov.open());
    {
        StatementCounter statements(database->handle());
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(mov.next());
        EXPECT_LE(statements.count(), 5); // one for each building at most
    }
    EXPECT_EQ(nombre->asString(), QStringLiteral("Edificio %1").arg(mov.fieldByName("Edificio")->asInteger()));
    // A write to the buildings shows at the next row.
    const int shown = int(mov.fieldByName("Edificio")->asInteger());
    ASSERT_TRUE(edificios.findKey({shown}) && edificios.edit() && edificios.fieldByName("NOMBRE")->setValue("Nuevo nombre")
                && edificios.post());
    do
        ASSERT_TRUE(mov.next());
    while (mov.fieldByName("Edificio")->asInteger() != shown);
    EXPECT_EQ(nombre->asString(), "Nuevo nombre");
    // A post to another table keeps what was looked up.
    addPropietario(1, 1, "Ana");
    db::Table &propietarios = openTable("Propieta");
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(mov.next()); // every building (and none) looked up again since the change
    StatementCounter statements(database->handle());
    ASSERT_TRUE(propietarios.edit() && propietarios.fieldByName("NOMBRE")->setValue("Ana María") && propietarios.post());
    const int posting = statements.count();
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(mov.next());
    EXPECT_LE(statements.count() - posting, 2); // the window read again after the post, and its version check
}

// A walk that posts to another table at every row, as a liquidation does, reads on from its
// window; a write to the walked table itself, through any object, shows at the next step.
TEST_F(Scrolling, AWalkThatWritesAnotherTableKeepsItsWindowButNotOneThatWritesItsOwn)
{
    fill(600);
    addPropietario(1, 1, "Ana");
    db::Table &propietarios = openTable("Propieta");
    db::Table &mov = openTable("Movimientos");
    ASSERT_TRUE(mov.first());
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(propietarios.edit() && propietarios.fieldByName("NOMBRE")->setValue(QStringLiteral("Ana %1").arg(i))
                    && propietarios.post());
        StatementCounter statements(database->handle());
        ASSERT_TRUE(mov.next());
        EXPECT_EQ(statements.count(), 0) << i;
    }
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 21);

    db::Table &otro = openTable("Movimientos");
    ASSERT_TRUE(otro.locate("NroOp", {22}) && otro.edit() && otro.fieldByName("Detalle")->setValue("cambiado") && otro.post());
    ASSERT_TRUE(mov.next());
    EXPECT_EQ(mov.fieldByName("Detalle")->asString(), "cambiado");
    ASSERT_TRUE(database->execute("UPDATE \"Movimientos\" SET Detalle = 'por SQL' WHERE NroOp = 23"));
    ASSERT_TRUE(mov.next());
    EXPECT_EQ(mov.fieldByName("Detalle")->asString(), "por SQL");
}

// A walk that corrects each row it stands on, as a run of single posts does, reads on from its
// window, which holds the rows as posted; a post that changes a field of the order moves the row,
// and the walk goes on from its new place.
TEST_F(Scrolling, AWalkThatEditsItsOwnRowsReadsOnFromItsWindowWhileTheRowKeepsItsPlace)
{
    fill(600);
    db::Table &mov = openTable("Movimientos");
    ASSERT_TRUE(mov.first());
    for (int i = 1; i <= 20; ++i) {
        ASSERT_TRUE(mov.edit() && mov.fieldByName("Debe")->setValue(i * 1.5) && mov.post());
        StatementCounter statements(database->handle());
        ASSERT_TRUE(mov.next());
        EXPECT_EQ(statements.count(), 0) << i;
        EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), i + 1);
    }
    ASSERT_TRUE(mov.prior());
    EXPECT_DOUBLE_EQ(mov.fieldByName("Debe")->asFloat(), 30.0);

    ASSERT_TRUE(mov.setIndexName("byDetalle") && mov.first());
    const QString primero = mov.fieldByName("Detalle")->asString();
    ASSERT_TRUE(mov.edit() && mov.fieldByName("Detalle")->setValue("zzz al final") && mov.post());
    ASSERT_TRUE(mov.next());
    EXPECT_TRUE(mov.eof());
    EXPECT_EQ(mov.fieldByName("Detalle")->asString(), "zzz al final");
    ASSERT_TRUE(mov.first());
    EXPECT_NE(mov.fieldByName("Detalle")->asString(), primero);
}

// A window that reaches an end of the view is not read again at that end: going to it, or trying
// to step past it, only looks for another program's commit (one statement each).
TEST_F(Scrolling, AWindowThatReachesAnEndOfTheViewIsNotReadAgainThere)
{
    fill(300);
    db::Table &mov = openTable("Movimientos");
    for (int i = 1; i < 300; ++i)
        ASSERT_TRUE(mov.next());
    StatementCounter statements(database->handle());
    ASSERT_TRUE(mov.next() && mov.last());
    EXPECT_TRUE(mov.eof());
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 300);
    EXPECT_EQ(statements.count(), 2);
    // The first window is read again (the one held ends the view), then held at the start.
    ASSERT_TRUE(mov.first() && mov.next() && mov.prior() && mov.prior());
    EXPECT_TRUE(mov.bof());
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 1);
    EXPECT_EQ(statements.count(), 5);
}
