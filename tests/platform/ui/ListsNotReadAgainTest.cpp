// Lists on screen whose rows could not be read again, because the server stopped answering: by a
// refresh the user asked for (the navigator's, a window's own), by the re-read once a new
// connection answers. Each keeps the rows it showed and says so, in one box for every
// list of the moment.
#include "platform/ui/DBNavigator.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/platform/ui/GridOnATable.h"
#include "tests/ServerSide.h"
#include "tests/SilentLine.h"
#include "tests/TestEngine.h"

#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/PostgresPipeline.h"
#include "platform/db/storage/Statement.h"

#include <QToolButton>

#include <functional>

namespace {

const QString NotReadAgain = q("No se pudieron leer de nuevo del servidor las filas de esta lista: muestra las que "
                               "tenía antes, que pueden no estar al día; no se cambió ningún dato.");

// How long the program waits for an answer here: short, so that a read given up ends soon.
constexpr int AnswerWaitMs = 1000;

class ListsNotReadAgain : public GridOnATable
{
public:
    using GridOnATable::database;
    using GridOnATable::grid;
    using GridOnATable::table;
    void SetUp() override
    {
        if (!TestEngine::onServer())
            GTEST_SKIP() << "only a server stops answering";
        GridOnATable::SetUp();
        server = std::make_unique<ServerSide>(TestEngine::addressOf(folder.path()).database);
        openGrid();
        // A second list of the same window, on other rows of the table.
        other.setDatabase(database);
        other.setTableName(QStringLiteral("Gastos.DB"));
        other.setFilter(QStringLiteral("NUMERO <= 2"));
        other.setFiltered(true);
        ASSERT_TRUE(other.open());
        otherSource.setTable(&other);
        otherGrid = new ui::DBGrid(&otherSource, {{q("NUMERO"), q("Nº"), 6}, {q("DETALLE"), q("Detalle"), 20}}, grid.get());
        otherGrid->move(0, 150);
        otherGrid->show();
        navigator = new ui::DBNavigator(&source, grid.get());
        navigator->show();
        ASSERT_EQ(otherGrid->rowCountShown(), 2);
    }
    void TearDown() override
    {
        if (!server)
            return;
        silent.reset();
        server->allowConnections(true);
        server->endOtherSessions();
        engine().setAnswerTimeout(db::PostgresPipeline::DefaultAnswerTimeoutMs);
    }

    db::PostgresConnection &engine() { return static_cast<db::PostgresConnection &>(db::Statement::engine(*database)); }

    std::unique_ptr<ServerSide> server;
    std::unique_ptr<SilentLine> silent;
    db::Table other;
    db::DataSource otherSource;
    ui::DBGrid *otherGrid = nullptr;
    ui::DBNavigator *navigator = nullptr;
};

// How the server stops answering the program.
struct Silence {
    const char *name;
    std::function<void(ListsNotReadAgain &)> begin;
};

// What reads the lists again.
struct Reread {
    const char *name;
    std::function<void(ListsNotReadAgain &)> run;
};

const Silence silences[] = {
    {"the line goes silent and the server lets no session in",
     [](ListsNotReadAgain &t) {
         t.engine().setAnswerTimeout(AnswerWaitMs);
         t.server->allowConnections(false);
         t.silent = std::make_unique<SilentLine>(t.engine().handle());
     }},
    {"the server is away",
     [](ListsNotReadAgain &t) {
         t.server->allowConnections(false);
         t.server->endOtherSessions();
     }},
};

const Reread rereads[] = {
    {"the navigator's \"Actualizar\"", [](ListsNotReadAgain &t) { t.navigator->Refresh->click(); }},
    {"a window's own refresh command, which does not look at what it returns",
     [](ListsNotReadAgain &t) { t.table.refresh(); }},
};

// Every list keeps what it showed, and one box says so.
void expectToldOnceWithRowsKept(ListsNotReadAgain &t, const ui::ScriptedAnswers &answers)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return !answers.messages().isEmpty(); }, 60000));
    QCoreApplication::processEvents(); // whatever else the same moment noted
    ASSERT_EQ(answers.messages().size(), 1);
    const QString told = answers.last().text;
    EXPECT_TRUE(told.startsWith(NotReadAgain)) << told.toStdString();
    EXPECT_EQ(told.count(NotReadAgain), 1) << told.toStdString();
    EXPECT_EQ(t.grid->rowCountShown(), 3);
    EXPECT_EQ(t.grid->cellText(1, Detalle), q("Gasto 2"));
    EXPECT_EQ(t.otherGrid->rowCountShown(), 2);
}

} // namespace

TEST_F(ListsNotReadAgain, AReadAgainThatFailsIsToldWithTheRowsKept)
{
    for (const Silence &silence : silences) {
        for (const Reread &reread : rereads) {
            SCOPED_TRACE(std::string(reread.name) + ", " + silence.name);
            ASSERT_EQ(grid->cellText(1, Detalle), q("Gasto 2")); // what the list shows, read
            ui::ScriptedAnswers answers;
            silence.begin(*this);
            reread.run(*this);
            expectToldOnceWithRowsKept(*this, answers);
            TearDown();
            ASSERT_TRUE(QTest::qWaitFor([&] { return table.refresh() && other.refresh(); }, 60000));
        }
    }
}

// The re-read that a new connection sets off by itself, when the table is held by another session
// past the answer wait: nobody asked for it, and it says so all the same.
TEST_F(ListsNotReadAgain, TheRereadOnceANewConnectionAnswersIsToldWhenItFails)
{
    ui::ScriptedAnswers answers;
    engine().setAnswerTimeout(AnswerWaitMs);
    const std::optional<QVariant> session = database->scalar(QStringLiteral("SELECT pg_backend_pid()"));
    ASSERT_TRUE(session.has_value());
    server->holdTable("gastos", 600);
    server->endSession(session->toInt());
    // The program finds its session ended and takes a new one, which asks every list to read again.
    EXPECT_TRUE(database->scalar(QStringLiteral("SELECT 1")).has_value());
    expectToldOnceWithRowsKept(*this, answers);
}
