// A list over a table that another session of the server holds (an administrator's LOCK TABLE, a
// long statement of another program): the program waits for it a bounded while, keeps or says what
// it could not read, and once the table is free the list shows its rows by itself, without anybody
// refreshing it and without the program taking the held table for a lost server.
#include "platform/ui/ScriptedAnswers.h"
#include "tests/platform/ui/GridOnATable.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"

#include <functional>

namespace {

// How long the program waits here for a held table: short, so that a read given up ends soon.
constexpr int LockWaitMs = 1000;

class ListsOnAHeldTable : public GridOnATable
{
public:
    using GridOnATable::addRows;
    using GridOnATable::grid;
    using GridOnATable::table;
    void SetUp() override
    {
        if (!TestEngine::onServer())
            GTEST_SKIP() << "only a server's table can be held by another session";
        GridOnATable::SetUp();
        server = std::make_unique<ServerSide>(TestEngine::addressOf(folder.path()).database);
        database->setBusyTimeout(LockWaitMs);
        database->setHeldTableCheckInterval(100);
        openGrid();
        ASSERT_EQ(grid->rowCountShown(), 3);
    }
    void TearDown() override
    {
        if (server)
            server->letTableGo();
    }

    std::unique_ptr<ServerSide> server;
};

// What the user does while another session holds the table, what the list shows meanwhile, what
// it says, and what it shows once the table is free.
struct WhileHeld {
    const char *name;
    std::function<void(ListsOnAHeldTable &)> run;
    bool rowsKept; // meanwhile the list shows the rows it showed; none otherwise
    QString told;
    QByteArray rowsOnceFree; // what the server counts of the view
};

const WhileHeld cases[] = {
    {"the rows shown read again (another session added one before it held the table)",
     [](ListsOnAHeldTable &t) { t.table.refresh(); }, true,
     q("No se pudieron leer de nuevo del servidor las filas de esta lista: muestra las que tenía antes, que pueden no "
       "estar al día; no se cambió ningún dato. Se leerán de nuevo en cuanto la otra sesión libere la tabla."),
     "SELECT count(*) FROM gastos"},
    {"a window sets its view on the table, as one does while it opens",
     [](ListsOnAHeldTable &t) {
         t.table.setFilter(QStringLiteral("NUMERO >= 2"));
         t.table.setFiltered(true);
     },
     false,
     q("No se pudieron leer del servidor las filas de esta lista; no se cambió ningún dato. Se mostrarán en cuanto la otra "
       "sesión libere la tabla."),
     "SELECT count(*) FROM gastos WHERE numero >= 2"},
};

} // namespace

TEST_F(ListsOnAHeldTable, ShowItsRowsByItselfOnceTheTableIsFree)
{
    for (const WhileHeld &c : cases) {
        SCOPED_TRACE(c.name);
        table.setFiltered(false);
        ASSERT_TRUE(table.refresh());
        // Another workstation adds a row, which the list does not show yet, then holds the table.
        const int rowsBefore = grid->rowCountShown();
        ASSERT_FALSE(server->value("INSERT INTO gastos (numero, detalle) SELECT max(numero) + 1, 'Otro' FROM gastos "
                                   "RETURNING numero")
                         .isEmpty());
        const int rowsOnceFree = server->value(c.rowsOnceFree).toInt();
        const std::optional<QVariant> session = database->scalar(QStringLiteral("SELECT pg_backend_pid()"));
        ASSERT_TRUE(session.has_value());
        server->holdTable("gastos", 600);

        ui::ScriptedAnswers answers;
        c.run(*this);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages().isEmpty(); }, 60000));
        QCoreApplication::processEvents();
        ASSERT_EQ(answers.messages().size(), 1);
        EXPECT_TRUE(answers.last().text.startsWith(c.told)) << answers.last().text.toStdString();
        EXPECT_EQ(grid->rowCountShown(), c.rowsKept ? rowsBefore : 0);

        server->letTableGo();
        EXPECT_TRUE(QTest::qWaitFor([&] { return grid->rowCountShown() == rowsOnceFree; }, 60000))
            << grid->rowCountShown() << " rows shown once the table is free";
        // The same session all along: a held table is no lost connection.
        EXPECT_EQ(database->scalar(QStringLiteral("SELECT pg_backend_pid()")).value_or(QVariant()), *session);
        EXPECT_EQ(answers.messages().size(), 1);
    }
}
