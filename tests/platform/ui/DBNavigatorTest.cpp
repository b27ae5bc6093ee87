/*
 * Drives the navigator's delete button against a real table in a temporary folder, with the
 * confirmation answered by a script, and checks the outcome by SQL rather than through the table
 * object.
 */
#include "platform/db/DataSource.h"
#include "platform/db/storage/Database.h"
#include "platform/db/Table.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/ScriptedAnswers.h"

#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Three rows under a navigator that shows its delete button.
struct Navegado {
    Navegado()
    {
        database = db::Database::open(folder.path());
        db::TableLayout layout;
        layout.name = QStringLiteral("Fila");
        layout.fields = {{"COD", db::FieldType::Integer, 0, true}};
        layout.primaryKey = {"COD"};
        EXPECT_TRUE(database->createTable(layout));
        EXPECT_TRUE(database->execute(QStringLiteral("INSERT INTO Fila VALUES (1), (2), (3)")));
        table.setDatabase(database);
        table.setTableName(QStringLiteral("Fila.DB"));
        EXPECT_TRUE(table.open());
        navigator.Delete->show();
    }
    int rows() { return database->scalar(QStringLiteral("SELECT COUNT(*) FROM Fila"))->toInt(); }

    // Declaration order matters: source takes the address of table and navigator that of source,
    // so each must be built after, and destroyed before, what it points to. The folder goes last,
    // once the database members are gone.
    QTemporaryDir folder;
    std::shared_ptr<db::Database> database;
    db::Table table;
    db::DataSource source{&table};
    ui::DBNavigator navigator{&source};
};

TEST(DBNavigator, BorraLaFilaActualSoloSiElUsuarioLoConfirma)
{
    Navegado n;
    // isHidden() reports an explicit hide, so this holds although the navigator itself is never
    // shown.
    EXPECT_TRUE(ui::DBNavigator(&n.source).Delete->isHidden());
    ASSERT_TRUE(n.table.findKey({2}));
    // Used in order: the first click gets No and leaves three rows, the second gets Yes and leaves
    // two.
    ui::ScriptedAnswers respuestas({ui::Answer::No, ui::Answer::Yes});
    n.navigator.Delete->click();
    EXPECT_EQ(n.rows(), 3);
    n.navigator.Delete->click();
    EXPECT_EQ(n.rows(), 2);
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("¿Borrar el registro?"));
    EXPECT_EQ(n.database->scalar(QStringLiteral("SELECT COUNT(*) FROM Fila WHERE COD = 2"))->toInt(), 0);

    // Nothing left to delete: the button is off.
    ASSERT_TRUE(n.database->execute(QStringLiteral("DELETE FROM Fila")));
    ASSERT_TRUE(n.table.refresh());
    EXPECT_FALSE(n.navigator.Delete->isEnabled());
}

} // namespace
