#include "platform/db/storage/Transaction.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/platform/ui/GridOnATable.h"
#include "tests/LostCommitAnswer.h"
#include "tests/ServerSide.h"
#include "tests/support/GridTyping.h"
#include "tests/TestEngine.h"
#include "tests/NoticesTold.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>

#include <functional>

using namespace grid_typing;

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

    // The texts of the detail column, as the grid shows them.
    QStringList detailsShown() const
    {
        QStringList details;
        for (int row = 0; row < grid->rowCountShown(); ++row)
            details << grid->cellText(row, Detalle);
        return details;
    }

    std::unique_ptr<ServerSide> server;
};

const QString CouldNotRead = q("No se pudieron leer del servidor las filas de esta lista; no se cambió ningún dato. "
                               "Se mostrarán en cuanto el servidor vuelva a responder.");

// A list set, while the server is away, to stand for other rows than those it shows (`change`,
// after `before` set what it showed), or set again to the same; `details`: its rows once the
// server answers. The leader is a second object on the same table, for a master link.
struct ViewChange {
    const char *name;
    std::function<void(db::Table &list, db::DataSource &leader)> before, change;
    bool standsForOtherRows;
    QStringList details;
};

void PrintTo(const ViewChange &change, std::ostream *os)
{
    *os << change.name;
}

class ListChangedWhileTheServerIsAway : public GridWhileTheServerIsAway, public ::testing::WithParamInterface<ViewChange>
{
};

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
    waitFor([&] { return grid->rowCountShown() == 3; }, 60000);
    EXPECT_EQ(grid->rowCountShown(), 3);
    EXPECT_EQ(grid->cellText(1, Detalle), q("Gasto 2"));
    EXPECT_EQ(answers.messages().size(), 1);
}

// Rows already on screen stay while the server is away, as the table keeps them, and show what
// the server holds once it answers; a refresh that could not read them says so once. A read that
// fails while another message is up (the failed operation's own) adds none of its own.
TEST_F(GridWhileTheServerIsAway, RowsOnScreenStayAndAreReadAgainWhenItAnswers)
{
    openGrid();
    ui::ScriptedAnswers answers(QList<ui::Answer>{});
    goAway();
    server->value("UPDATE \"gastos\" SET detalle = 'Cambiado' WHERE numero = 2");

    EXPECT_FALSE(table.refresh());
    waitFor([&] { return !answers.messages().isEmpty(); }, 60000);
    EXPECT_EQ(grid->rowCountShown(), 3);
    EXPECT_EQ(grid->cellText(1, Detalle), q("Gasto 2"));
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_TRUE(answers.last().text.startsWith(q("No se pudieron leer de nuevo del servidor las filas de esta lista: "
                                                 "muestra las que tenía antes")))
        << answers.last().text.toStdString();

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
    EXPECT_EQ(answers.messages().size(), 1);

    server->allowConnections(true);
    waitFor([&] { return grid->cellText(1, Detalle) == q("Cambiado"); }, 60000);
    EXPECT_EQ(grid->cellText(1, Detalle), q("Cambiado"));
    EXPECT_EQ(grid->rowCountShown(), 3);
    EXPECT_EQ(answers.messages().size(), 1);
}

// What the user is typing stays while the list is read again once the server answers, however its
// rows changed meanwhile; the list is read again when the row is posted or dropped.
TEST_F(GridWhileTheServerIsAway, ARereadWhenItAnswersWaitsUntilWhatIsBeingTypedIsPostedOrDropped)
{
    const struct {
        const char *typing;
        bool rowChangedBefore; // a cell of the row was typed into and left before the server went away
        Column column;
        const char *typed;
        std::function<void(ui::DBGrid &)> end;
        const char *detail; // shown and stored afterwards
        int questions;
    } cases[] = {
        {"into a row not changed yet, then Enter", false, Detalle, "Escrito",
         [](ui::DBGrid &g) { press(g, Qt::Key_Return); }, "Escrito", 0},
        {"into a row changed already, then Esc and Esc, not saving it", true, Importe, "55",
         [](ui::DBGrid &g) {
             press(g, Qt::Key_Escape);
             press(g, Qt::Key_Escape);
         },
         "Gasto 1", 1},
    };
    openGrid();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typing);
        ui::ScriptedAnswers answers({ui::Answer::No});
        if (c.rowChangedBefore) {
            typeInto(*grid, 0, Detalle, q("Antes"));
            press(*grid, Qt::Key_Tab);
            ASSERT_EQ(table.state(), db::Table::State::Edit);
        }
        goAway();
        server->value("INSERT INTO gastos (numero, detalle, importe, fecha) VALUES (4, 'Gasto 4', 402, '2026-03-01')");
        server->value("UPDATE gastos SET importe = 7 WHERE numero = 1");
        ASSERT_FALSE(database->scalar(q("SELECT 1")).has_value()); // the program finds it away
        typeInto(*grid, 0, c.column, q(c.typed));

        server->allowConnections(true);
        waitFor([&] { return !database->serverAway(); }, 60000);
        ASSERT_FALSE(database->serverAway());
        QCoreApplication::processEvents(); // what the new connection set off
        QLineEdit *editor = openEditor(*grid);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), q(c.typed));
        EXPECT_EQ(grid->rowCountShown(), 3);

        c.end(*grid);
        waitFor([&] { return grid->rowCountShown() == 4 && grid->cellText(0, Importe) == q("7.00"); }, 60000);
        EXPECT_EQ(grid->rowCountShown(), 4);
        EXPECT_EQ(grid->cellText(0, Importe), q("7.00"));
        EXPECT_EQ(grid->cellText(0, Detalle), q(c.detail));
        EXPECT_EQ(grid->cellText(3, Detalle), q("Gasto 4"));
        EXPECT_EQ(stored(1, "DETALLE").toString(), q(c.detail));
        EXPECT_EQ(answers.messages().size(), c.questions);

        server->value("DELETE FROM gastos WHERE numero = 4");
        server->value("UPDATE gastos SET importe = 100.5, detalle = 'Gasto 1' WHERE numero = 1");
        ASSERT_TRUE(table.refresh());
    }
}

// A new row whose commit's answer was lost while the server stays away is shown after the rows the
// list showed before, not alone, until the server tells its outcome; then the list shows what the
// server holds: the row stored among them, or the row still typed after them.
TEST_F(GridWhileTheServerIsAway, ANewRowWhoseOutcomeIsUnknownIsShownAfterTheRowsShownBefore)
{
    openGrid();
    for (const LostCommitOutcome &outcome : LostCommitOutcomes) {
        SCOPED_TRACE(outcome.name);
        QStringList told;
        const InsertOutcomesTold outcomeNotices(told);
        ASSERT_TRUE(table.append());
        table.fieldByName(q("NUMERO"))->setValue(7);
        table.fieldByName(q("DETALLE"))->setValue(q("Nuevo"));
        {
            LostCommitAnswer lost(*database, *server, outcome.lostAt);
            EXPECT_FALSE(table.post());
            ASSERT_EQ(table.state(), db::Table::State::Insert);
            QCoreApplication::processEvents();
            EXPECT_EQ(detailsShown(), (QStringList{q("Gasto 1"), q("Gasto 2"), q("Gasto 3"), q("Nuevo")}));
        }
        waitFor([&] { return !told.isEmpty(); }, 60000);
        ASSERT_EQ(told.size(), 1);
        waitFor([&] { return detailsShown().size() == 4 && !detailsShown().first().isEmpty(); }, 60000);
        EXPECT_EQ(detailsShown(), (QStringList{q("Gasto 1"), q("Gasto 2"), q("Gasto 3"), q("Nuevo")}));
        EXPECT_EQ(table.state(), outcome.stored ? db::Table::State::Browse : db::Table::State::Insert);
        if (outcome.stored)
            server->value("DELETE FROM gastos WHERE numero = 7");
        table.cancel();
        ASSERT_TRUE(table.refresh());
    }
}

// A row an operation changed, whose commit's answer was lost while the server stays away, shows as
// it was before the operation until the server tells the outcome, never as the operation wrote it;
// then as the server holds it.
TEST_F(GridWhileTheServerIsAway, ARowChangedByAnOperationWhoseOutcomeIsUnknownShowsAsBefore)
{
    openGrid();
    for (const LostCommitOutcome &outcome : LostCommitOutcomes) {
        SCOPED_TRACE(outcome.name);
        ui::ScriptedAnswers answers(QList<ui::Answer>{});
        ASSERT_TRUE(table.locate(q("NUMERO"), {2}));
        {
            LostCommitAnswer lost(*database, *server, outcome.lostAt);
            {
                db::Transaction scope(*database);
                ASSERT_TRUE(table.edit());
                table.fieldByName(q("DETALLE"))->setValue(q("Cobrado"));
                ASSERT_TRUE(table.post());
                QCoreApplication::processEvents();
                EXPECT_FALSE(scope.commit());
            }
            QCoreApplication::processEvents();
            EXPECT_EQ(detailsShown(), (QStringList{q("Gasto 1"), q("Gasto 2"), q("Gasto 3")}));
        }
        const QString held = outcome.stored ? q("Cobrado") : q("Gasto 2");
        waitFor([&] { return !database->serverAway() && grid->cellText(1, Detalle) == held; }, 60000);
        EXPECT_EQ(detailsShown(), (QStringList{q("Gasto 1"), held, q("Gasto 3")}));
        server->value("UPDATE gastos SET detalle = 'Gasto 2' WHERE numero = 2");
        ASSERT_TRUE(table.refresh());
    }
}

// A list set to stand for other rows while the server is away (another filter, range, index or
// master row) shows none of the former rows under its new heading: it shows none and says that
// they could not be read, and shows its rows once the server answers. Set again to what it stood
// for, it keeps its rows and says nothing, as a read of the same rows again does.
TEST_P(ListChangedWhileTheServerIsAway, ShowsNoRowsOfWhatItStoodForBefore)
{
    const ViewChange &c = GetParam();
    openGrid(10);
    db::Table leaderTable;
    leaderTable.setDatabase(database);
    leaderTable.setTableName(QStringLiteral("Gastos.DB"));
    ASSERT_TRUE(leaderTable.open());
    db::DataSource leader;
    leader.setTable(&leaderTable);
    c.before(table, leader);
    const QStringList before = detailsShown();
    ui::ScriptedAnswers answers;
    goAway();

    c.change(table, leader); // what the list reads then fails
    QCoreApplication::processEvents(); // the grid tells once the table's signal has run its course
    if (c.standsForOtherRows) {
        EXPECT_EQ(grid->rowCountShown(), 0);
        ASSERT_EQ(answers.messages().size(), 1);
        EXPECT_TRUE(answers.last().text.startsWith(CouldNotRead)) << answers.last().text.toStdString();
    } else {
        EXPECT_EQ(detailsShown(), before);
        EXPECT_TRUE(answers.messages().isEmpty());
    }

    server->allowConnections(true);
    waitFor([&] { return detailsShown() == c.details; }, 60000);
    EXPECT_EQ(detailsShown(), c.details);
    EXPECT_EQ(answers.messages().size(), c.standsForOtherRows ? 1 : 0);
}

const auto noView = [](db::Table &, db::DataSource &) {};
const auto numbersUpTo2 = [](db::Table &list, db::DataSource &) {
    list.setFilter(QStringLiteral("NUMERO <= 2"));
    list.setFiltered(true);
};

INSTANTIATE_TEST_SUITE_P(
    Views, ListChangedWhileTheServerIsAway,
    ::testing::Values(
        ViewChange{"AnotherFilter", numbersUpTo2,
                   [](db::Table &list, db::DataSource &) { list.setFilter(QStringLiteral("NUMERO >= 9")); }, true,
                   {q("Gasto 9"), q("Gasto 10")}},
        ViewChange{"AnotherRange", [](db::Table &list, db::DataSource &) { list.setRange({1}, {2}); },
                   [](db::Table &list, db::DataSource &) { list.setRange({9}, {10}); }, true,
                   {q("Gasto 9"), q("Gasto 10")}},
        ViewChange{"AnotherIndex", noView,
                   [](db::Table &list, db::DataSource &) { list.setIndexFieldNames(QStringLiteral("DETALLE")); }, true,
                   {q("Gasto 1"), q("Gasto 10"), q("Gasto 2"), q("Gasto 3"), q("Gasto 4"), q("Gasto 5"), q("Gasto 6"),
                    q("Gasto 7"), q("Gasto 8"), q("Gasto 9")}},
        // The leader's linked field changes while its row is being edited. A move of the leader
        // would read the server itself whenever a commit (of any database of the server) was
        // noticed since its rows were read, and would not move while the server is away.
        ViewChange{"AnotherMasterRow",
                   [](db::Table &list, db::DataSource &leader) {
                       list.setMasterSource(&leader);
                       list.setMasterFields(QStringLiteral("NUMERO"));
                       ASSERT_TRUE(leader.table()->edit());
                   },
                   [](db::Table &, db::DataSource &leader) {
                       leader.table()->fieldByName(QStringLiteral("NUMERO"))->setValue(2);
                   },
                   true, {q("Gasto 2")}},
        ViewChange{"TheSameFilterAgain", numbersUpTo2,
                   [](db::Table &list, db::DataSource &) { list.setFilter(QStringLiteral("NUMERO <= 2")); }, false,
                   {q("Gasto 1"), q("Gasto 2")}}),
    [](const ::testing::TestParamInfo<ViewChange> &info) { return std::string(info.param.name); });
