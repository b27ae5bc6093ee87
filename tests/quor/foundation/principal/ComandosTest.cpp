/*
 * Exercises the command registry, Comandos, together with the main window controls that feed it:
 * menu items, tool buttons and shortcut lists. The fixture gives each tested id an action that
 * only appends the id to `ejecutados`, so a test triggers a control and compares that list with
 * what should have run. The registry is a shared instance that outlives each test, so SetUp
 * installs these actions and TearDown empties them. DatosOK, a global, decides whether the
 * commands that need data may run, and the tests switch it as they go.
 */
#include "quor/foundation/principal/BarraEstado.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/ComandosMain.h"
#include "quor/foundation/principal/TFormMain.h"

#include "tests/support/EntornoQuor.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Records which commands ran, standing in for the windows of the registered commands.
class ComandosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry keeps the lambda after this loop ends, so the id is captured by copy.
        for (const QString &id : ids())
            Comandos::instancia().registrar(id, [this, id] { ejecutados << id; });
    }
    void TearDown() override
    {
        // An empty function takes the recording action away, so no lambda that points at this
        // fixture stays in the shared registry.
        for (const QString &id : ids())
            Comandos::instancia().registrar(id, {});
    }
    static QStringList ids()
    {
        QStringList lista;
        // The view toggles ("Ver..."), Salir and DebitosAutomaticos are left out, so the recording
        // actions never replace theirs.
        for (const ItemMenu &item : MenuPrincipal())
            if (!item.id.isEmpty() && !item.id.startsWith(QLatin1String("Ver")) && item.id != ComandoMain::Salir &&
                item.id != ComandoMain::DebitosAutomaticos)
                lista << item.id;
        for (const auto *tabla : {&BotonesPrincipales(), &MenuRecordatorios(), &MenuCalendario()})
            for (const ItemComando &item : *tabla)
                if (!item.id.isEmpty() && item.id != ComandoMain::Salir)
                    lista << item.id;
        // A command can sit both in a menu and on a tool button, as TFormEdificios does, and would
        // otherwise be listed twice.
        lista.removeDuplicates();
        return lista;
    }
    static QList<QAction *> accionesMenu(QMenu *menu)
    {
        QList<QAction *> todas;
        // A submenu is replaced by its own items, however deep, so its heading is not in the
        // result.
        for (QAction *a : menu->actions())
            todas << (a->menu() ? accionesMenu(a->menu()) : QList<QAction *>{a});
        return todas;
    }

    EntornoQuor entorno;
    QStringList ejecutados;
};

TEST_F(ComandosTest, ACommandRunsOnlyWithItsActionItsDataAndItsGate)
{
    Comandos &registro = Comandos::instancia();
    // Declaring makes the id known and marks it as needing data, but with no action registered it
    // is neither available nor runnable.
    registro.declarar(QStringLiteral("TFormPrueba"), true);
    EXPECT_FALSE(registro.disponible(QStringLiteral("TFormPrueba")));
    EXPECT_FALSE(registro.ejecutar(QStringLiteral("TFormPrueba")));

    int veces = 0;
    bool puertaAbierta = false;
    registro.registrar(QStringLiteral("TFormPrueba"), [&] { ++veces; });
    // The gate reads `puertaAbierta` by reference, so the test can open it later without setting
    // the gate again.
    registro.ponerPuerta(QStringLiteral("TFormPrueba"), [&] { return puertaAbierta; });
    EXPECT_FALSE(registro.ejecutar(QStringLiteral("TFormPrueba"))); // DatosOK false
    DatosOK = true;
    EXPECT_FALSE(registro.ejecutar(QStringLiteral("TFormPrueba"))); // gate refuses
    puertaAbierta = true;
    EXPECT_TRUE(registro.ejecutar(QStringLiteral("TFormPrueba")));
    // Of the four calls to ejecutar, the first had no action, the second no data and the third a
    // closed gate, so only the fourth counts.
    EXPECT_EQ(veces, 1);
    // TearDown clears only the ids of the fixture's list, so this test removes its own action and
    // gate, which refer to its local variables.
    registro.registrar(QStringLiteral("TFormPrueba"), {});
    registro.ponerPuerta(QStringLiteral("TFormPrueba"), {});
}

TEST_F(ComandosTest, EveryMenuItemReachesItsCommandWithItsGuard)
{
    TFormMain ventana;
    SetUp(); // over the window's own actions (help page, calculator, notepad)
    // Menu titles are unique only within their menu: walk them through the bar.
    QList<QAction *> acciones;
    for (QAction *menu : ventana.menuBar()->actions())
        acciones << accionesMenu(menu->menu());
    int probadas = 0;
    for (QAction *accion : acciones) {
        const QString id = accion->data().toString();
        // An action without an id gives an empty string, which ids() never holds, so it is skipped
        // here.
        if (!ids().contains(id))
            continue;
        ++probadas;
        SCOPED_TRACE(accion->text().toStdString());
        EXPECT_TRUE(accion->isEnabled());
        // TFormEdificios needs data, so it must record nothing on the first pass and itself once
        // on the second; TFormComprobantesHistoricos must run on both.
        for (const bool datos : {false, true}) {
            DatosOK = datos;
            ejecutados.clear();
            accion->trigger();
            const bool debeCorrer = datos || !Comandos::instancia().necesitaDatos(id);
            EXPECT_EQ(ejecutados, debeCorrer ? QStringList{id} : QStringList{});
        }
    }
    // By menu: 9 in Archivos, 2 in Ver, 9 in Expensas, 5 in Cuentas Corrientes, 8 in Contabilidad,
    // 7 in Administración, 5 in Sistema and 3 in Ayuda.
    EXPECT_EQ(probadas, 48); // the menu bar's items but the view toggles, "Salir" and the hidden one
    EXPECT_TRUE(Comandos::instancia().necesitaDatos(QStringLiteral("TFormEdificios")));
    EXPECT_FALSE(Comandos::instancia().necesitaDatos(QStringLiteral("TFormComprobantesHistoricos")));
    EXPECT_FALSE(Comandos::instancia().necesitaDatos(QStringLiteral("TFormGastosHistoricos")));
    EXPECT_TRUE(Comandos::instancia().necesitaDatos(QStringLiteral("TFormHistoricos")));
}

TEST_F(ComandosTest, ToolButtonsAndShortcutsOpenTheCommandOfTheirCaption)
{
    TFormMain ventana;
    DatosOK = true;
    const auto boton = [&](const QString &hint) {
        for (QAction *a : ventana.ToolBar1->actions())
            if (a->toolTip() == hint)
                return a;
        // The cast gives both returns the same type, which a lambda with a deduced return type
        // requires.
        return static_cast<QAction *>(nullptr);
    };
    ASSERT_TRUE(boton(QStringLiteral("Edificios")));
    boton(QStringLiteral("Edificios"))->trigger();
    boton(QStringLiteral("Comprobantes de Gastos"))->trigger();
    EXPECT_EQ(ejecutados, QStringList({QStringLiteral("TFormEdificios"), QStringLiteral("TFormNovedades")}));

    ejecutados.clear();
    const QList<std::pair<QListWidget *, QString>> accesos = {
        {ventana.LVPrincipal, QStringLiteral("Gastos")}, {ventana.LVArchivos, QStringLiteral("Rubros")}};
    for (const auto &[lista, titulo] : accesos) {
        QListWidgetItem *item = lista->findItems(titulo, Qt::MatchExactly).value(0);
        ASSERT_TRUE(item);
        // AccesoClick receives only the list, so the item has to be the current one before the
        // call.
        lista->setCurrentItem(item);
        ventana.AccesoClick(lista);
    }
    EXPECT_EQ(ejecutados, QStringList({QStringLiteral("TFormNovedades"), QStringLiteral("TFormCuentas")}));
}

TEST_F(ComandosTest, WithoutDataConsorciosDoesNothingNotEvenTheStatusBar)
{
    TFormMain ventana;
    QListWidgetItem *consorcios = ventana.LVArchivos->findItems(QStringLiteral("Consorcios"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(consorcios);
    ventana.LVArchivos->setCurrentItem(consorcios);
    ventana.AccesoClick(ventana.LVArchivos);
    EXPECT_TRUE(ejecutados.isEmpty());
    EXPECT_TRUE(ventana.StatusBar1->texto(0).isEmpty());

    DatosOK = true;
    // The same row is still current, so DatosOK is the only thing that changed since the refused
    // click.
    ventana.AccesoClick(ventana.LVArchivos);
    EXPECT_EQ(ejecutados, QStringList{QStringLiteral("TFormEdificios")});
    EXPECT_EQ(ventana.StatusBar1->texto(0), QStringLiteral("Consorcios"));
}

TEST_F(ComandosTest, ACommandWithoutActionIsShownDisabledUntilItsWindowRegisters)
{
    TFormMain ventana;
    const QString id = QStringLiteral("TFormEdificios");
    // Taking the action away while the window is open must disable its menu item and its shortcut,
    // which is row 0 of LVArchivos.
    Comandos::instancia().registrar(id, {});
    QAction *consorcios = ventana.AccionMenu(id);
    ASSERT_TRUE(consorcios);
    EXPECT_FALSE(consorcios->isEnabled());
    EXPECT_TRUE(consorcios->isVisible());
    EXPECT_FALSE(ventana.LVArchivos->item(0)->flags() & Qt::ItemIsEnabled);
    // Registering even an empty lambda counts as having an action, and the open window must follow
    // at once.
    Comandos::instancia().registrar(id, [] {});
    EXPECT_TRUE(consorcios->isEnabled());
    EXPECT_TRUE(ventana.LVArchivos->item(0)->flags() & Qt::ItemIsEnabled);
}

TEST_F(ComandosTest, DebitosAutomaticosStaysHidden)
{
    TearDown(); // no test actions: the commands as the program has them today
    TFormMain ventana;
    EXPECT_FALSE(ventana.AccionMenu(ComandoMain::DebitosAutomaticos)->isVisible());
    EXPECT_TRUE(ventana.AccionMenu(ComandoMain::VerCalendario)->isEnabled());
    // Puts the recording actions back, the state in which the fixture's own TearDown expects to
    // find the registry.
    SetUp();
}

} // namespace
