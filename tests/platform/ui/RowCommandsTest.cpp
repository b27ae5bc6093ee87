#include "platform/ui/FormBase.h"
#include "platform/ui/RowCommands.h"
#include "tests/platform/ui/GridOnATable.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A window of the base with the expenses' grid and its commands, as a register window has them:
// the row verbs, a command that adds, and one of its own caption that acts on the row.
class RowCommandsWindow : public GridOnATable
{
protected:
    void makeWindow(int rows)
    {
        openGrid(rows);
        shown = grid.release(); // the window's now
        shown->hide();
        auto *column = new QVBoxLayout(&window);
        column->addWidget(shown);
        for (QPushButton *button : {editar, borrar, imprimir, agregar, tareas})
            column->addWidget(button);
        borrar->setObjectName(q("BtnBorrar"));
        window.rowCommands().add(tareas, shown);
        window.show();
    }
    QList<bool> enabled() const
    {
        return {editar->isEnabled(), borrar->isEnabled(), imprimir->isEnabled(), agregar->isEnabled(), tareas->isEnabled()};
    }

    ui::FormBase window{ui::FormColors{}};
    ui::DBGrid *shown = nullptr;
    QPushButton *editar = new QPushButton(q("&Editar"), &window);
    QPushButton *borrar = new QPushButton(q("Quitar"), &window);
    QPushButton *imprimir = new QPushButton(q("Imprimir..."), &window);
    QPushButton *agregar = new QPushButton(q("Agregar"), &window);
    QPushButton *tareas = new QPushButton(q("Ver listado de tareas"), &window);
};

} // namespace

// With no row, the commands that act on one are off, whatever the window sets meanwhile; as rows
// come they are as the window set them.
TEST_F(RowCommandsWindow, CommandsOnTheRowAreOffWhileTheGridHasNoRow)
{
    makeWindow(2);
    EXPECT_EQ(enabled(), (QList<bool>{true, true, true, true, true}));
    table.setFilter(q("NUMERO = 99"));
    table.setFiltered(true);
    ASSERT_EQ(shown->rowCountShown(), 0);
    EXPECT_EQ(enabled(), (QList<bool>{false, false, false, true, false}));
    editar->setEnabled(true);
    EXPECT_FALSE(editar->isEnabled());
    imprimir->setEnabled(false); // the window's own wish, kept for when rows come back

    table.setFiltered(false);
    ASSERT_EQ(shown->rowCountShown(), 2);
    EXPECT_EQ(enabled(), (QList<bool>{true, true, false, true, true}));
}

// A command that acts on no row keeps what the window sets, row verb or not.
TEST_F(RowCommandsWindow, AnExcludedCommandIsTheWindowsAlone)
{
    makeWindow(0);
    window.rowCommands().exclude(imprimir);
    EXPECT_TRUE(imprimir->isEnabled());
    imprimir->setEnabled(false);
    imprimir->setEnabled(true);
    EXPECT_TRUE(imprimir->isEnabled());
}

// Commands outside the tabs act on the grid of the tab shown; with none shown, the rule cannot
// tell which grid they act on and leaves them to the window.
TEST_F(RowCommandsWindow, CommandsBesideTabsFollowTheGridShown)
{
    openGrid(2);
    grid->hide();
    ui::FormBase tabbed{ui::FormColors{}};
    auto *tabs = new QTabWidget(&tabbed);
    db::Table empty;
    empty.setDatabase(database);
    empty.setTableName(q("Gastos.DB"));
    empty.setFilter(q("NUMERO = 99"));
    empty.setFiltered(true);
    ASSERT_TRUE(empty.open());
    auto *vacia = new ui::DBGrid(&empty, {{q("NUMERO"), q("Nº"), 6}});
    tabs->addTab(grid.release(), q("Con filas"));
    tabs->addTab(vacia, q("Sin filas"));
    tabs->addTab(new QWidget, q("Sin grilla"));
    auto *column = new QVBoxLayout(&tabbed);
    column->addWidget(tabs);
    auto *editarAqui = new QPushButton(q("Editar"), &tabbed);
    column->addWidget(editarAqui);
    tabbed.show();
    EXPECT_TRUE(editarAqui->isEnabled());
    tabs->setCurrentIndex(1);
    EXPECT_FALSE(editarAqui->isEnabled());
    editarAqui->setEnabled(true); // the window's own rule, run as its tab changes
    EXPECT_FALSE(editarAqui->isEnabled());
    tabs->setCurrentIndex(2);
    EXPECT_TRUE(editarAqui->isEnabled());
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(editarAqui->isEnabled());
}
