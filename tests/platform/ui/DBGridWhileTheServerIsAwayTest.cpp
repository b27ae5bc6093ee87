#include "platform/ui/ScriptedAnswers.h"
#include "tests/platform/ui/GridOnATable.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>

#include <functional>

namespace {

// What the server does while a grid is on screen: it goes away (no new session let in, the grid's
// ended) and comes back.
class GridWhileTheServerIsAway : public GridOnATable
{
protected:
    void SetUp() override
    {
        if (!TestEngine::onServer())
            GTEST_SKIP() << "only a server can be away";
        GridOnATable::SetUp();
        server = std::make_unique<ServerSide>(TestEngine::addressOf(folder.path()).database);
    }
    void goAway()
    {
        server->allowConnections(false);
        server->endOtherSessions();
    }
    // What the program does by itself meanwhile runs; `done` ends the wait, `ms` bounds it.
    static void waitFor(const std::function<bool()> &done, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    std::unique_ptr<ServerSide> server;
};

const QString CouldNotRead = q("No se pudieron leer del servidor las filas de esta lista; no se cambió ningún dato. "
                               "Se mostrarán en cuanto el servidor vuelva a responder.");

} // namespace

// A grid whose rows cannot be read while the server is away (a window opened meanwhile) says so
// once, and shows the rows once the server answers again, with nobody asking for them.
TEST_F(GridWhileTheServerIsAway, RowsThatCouldNotBeReadAreToldOnceAndShownWhenItAnswers)
{
    openGrid();
    grid.reset();
    ui::ScriptedAnswers answers({ui::Answer::Ok, ui::Answer::Ok});
    goAway();

    EXPECT_FALSE(table.refresh());
    showGrid();
    waitFor([] { return false; }, 1500); // several attempts to reach the server fail meanwhile
    EXPECT_FALSE(table.refresh());        // and the user tries again: told already
    waitFor([] { return false; }, 200);
    EXPECT_EQ(grid->rowCountShown(), 0);
    ASSERT_EQ(answers.messages().size(), 1);
    const QString told = answers.last().text;
    EXPECT_TRUE(told.startsWith(CouldNotRead)) << told.toStdString();
    EXPECT_TRUE(told.contains(q("todavía no responde"))) << told.toStdString();

    server->allowConnections(true);
    waitFor([&] { return grid->rowCountShown() == 3; }, 6000);
    EXPECT_EQ(grid->rowCountShown(), 3);
    EXPECT_EQ(grid->cellText(1, Detalle), q("Gasto 2"));
    EXPECT_EQ(answers.messages().size(), 1);
}

// Rows already on screen stay while the server is away, as the table keeps them (an operation
// that failed said why), and show what the server holds once it answers. A read that fails while
// another message is up (the failed operation's own) adds none of its own.
TEST_F(GridWhileTheServerIsAway, RowsOnScreenStayAndAreReadAgainWhenItAnswers)
{
    openGrid();
    ui::ScriptedAnswers answers(QList<ui::Answer>{});
    goAway();
    server->value("UPDATE \"gastos\" SET detalle = 'Cambiado' WHERE numero = 2");

    EXPECT_FALSE(table.refresh());
    waitFor([] { return false; }, 300);
    EXPECT_EQ(grid->rowCountShown(), 3);
    EXPECT_EQ(grid->cellText(1, Detalle), q("Gasto 2"));

    QDialog operationsMessage; // stands for the message of the operation that failed
    operationsMessage.setModal(true);
    operationsMessage.show();
    QWidget emptyWindow;
    db::Table other;
    other.setDatabase(database);
    other.setTableName(QStringLiteral("Gastos.DB"));
    db::DataSource otherSource;
    otherSource.setTable(&other);
    ui::DBGrid unread(&otherSource, {{q("NUMERO"), q("Nº"), 6}}, &emptyWindow);
    emptyWindow.show();
    EXPECT_FALSE(other.open());
    waitFor([] { return false; }, 300);
    operationsMessage.hide();
    EXPECT_TRUE(answers.messages().isEmpty());

    server->allowConnections(true);
    waitFor([&] { return grid->cellText(1, Detalle) == q("Cambiado"); }, 6000);
    EXPECT_EQ(grid->cellText(1, Detalle), q("Cambiado"));
    EXPECT_EQ(grid->rowCountShown(), 3);
    EXPECT_TRUE(answers.messages().isEmpty());
}
