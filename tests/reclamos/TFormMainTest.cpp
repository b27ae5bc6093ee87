/*
 * Drives the claims program's main window with clicks, list rows and menu actions, then checks the
 * grid, the lists, the labels and the filter text that result. A test prepares its folder first
 * and only then builds a Programa, which creates the windows and shows the main one, so the rows
 * have to be written before that point unless the tables are refreshed. From then on the checks go
 * through the globals FormMain and DM2, which are usable only while the Programa lives. Where a
 * command opens a dialog, the test registers what to do in it through AlAbrirse before it triggers
 * the command.
 */
#include "reclamos/Formularios.h"
#include "reclamos/TDM2.h"
#include "reclamos/TFormBorrarMensaje.h"
#include "reclamos/TFormAlmanaque.h"
#include "reclamos/TFormMain.h"
#include "reclamos/TFormParametros.h"
#include "reclamos/TFormProblemas.h"

#include "common/TablasComunes.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/reclamos/OtraEstacion.h"
#include "tests/support/AlAbrirse.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Decodes the literals as UTF-8, so accented texts such as "Plomería" compare equal to what the
// window shows.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The program over a test folder: its data module and windows made as at start, the main window
// shown (which opens the tables).
struct Programa {
    // Keeps only a reference to the folder, so the folder has to outlive this object. The tests
    // declare it first, and locals are destroyed in reverse order.
    explicit Programa(CarpetaDeReclamos &carpeta) : carpeta(carpeta)
    {
        // FormMain is dereferenced on the next line, so the windows must exist by then.
        CrearFormularios();
        Mostrar(*FormMain);
    }
    // Frees the windows while the folder still exists, and lets the next test build its own set.
    ~Programa() { LiberarFormularios(); }

    // Reads the first column of the rows shown, top to bottom, so a comparison checks the filter
    // and the order of the claims at once.
    QStringList numeros() const
    {
        QStringList numeros;
        for (int fila = 0; fila < FormMain->DBGrid2->rowCountShown(); ++fila)
            numeros << FormMain->DBGrid2->cellText(fila, 0);
        return numeros;
    }
    void clicEn(QTreeWidget *arbol, QTreeWidgetItem *item)
    {
        // An item scrolled out of view has its rectangle outside the viewport, and the click would
        // miss it.
        arbol->scrollToItem(item);
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the tree widget itself.
        QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(item).center());
    }
    void estado(const char *texto)
    {
        // The recursive flag is needed to reach nested states, as an exact match alone looks only
        // at the top level. The text must be one the tree has: value(0) gives a null item when
        // nothing matches.
        clicEn(FormMain->TreeView1, FormMain->TreeView1->findItems(q(texto), Qt::MatchExactly | Qt::MatchRecursive).value(0));
    }

    CarpetaDeReclamos &carpeta;
};

// Writes one claim with just the fields given, so a test can leave out a state, a supplier or a
// problem on purpose.
void Reclamo(CarpetaDeReclamos &carpeta, int numero, const QVariantMap &campos)
{
    QVariantMap fila = campos;
    // insert replaces an existing key, so the number passed wins over a "NUMERO" among the fields.
    fila.insert(q("NUMERO"), numero);
    carpeta.escribir(q("Reclamos.DB"), fila);
}

// The problem "Plomería" (1) with its sub-problem "Pérdida" (2); claim 1 of the sub-problem, claim 2
// of the problem alone.
void PlomeriaYPerdida(CarpetaDeReclamos &carpeta)
{
    carpeta.crearTablasPropias();
    // PADRE 0 puts the problem at the top level; the next row has PADRE 1, the CODIGO of this one,
    // and so hangs below it.
    carpeta.escribir(q("Problemas.db"), {{"CODIGO", 1}, {"PADRE", 0}, {"DESCRIPCION", q("Plomería")}});
    carpeta.escribir(q("Problemas.db"), {{"CODIGO", 2}, {"PADRE", 1}, {"DESCRIPCION", q("Pérdida")}});
    Reclamo(carpeta, 1, {{"PROBLEMA", 1}, {"SUBPROBLEMA", 2}});
    // Without SUBPROBLEMA this claim matches a filter on problem 1 but not one on sub-problem 2,
    // which is what tells the two filters apart.
    Reclamo(carpeta, 2, {{"PROBLEMA", 1}});
}

} // namespace

TEST(TFormMain, TheLeftPanelAndTheFilterBarFilterTheClaimsTogether)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.escribir(q("Edificio.DB"), {{"COD", 1}, {"NOMBRE", q("Alvear")}});
    carpeta.escribir(q("Edificio.DB"), {{"COD", 2}, {"NOMBRE", q("Belgrano")}});
    // Claim 5 below keeps only the first 30 characters, "Instalaciones Sanitarias del S", and must
    // still be found under the whole name.
    const QString largo = q("Instalaciones Sanitarias del Sur");  // 32 characters
    carpeta.escribir(q("Proveedo.DB"), {{"COD", 1}, {"NOMBRE", largo}});
    carpeta.crearTablasPropias();
    Reclamo(carpeta, 1, {{"EDIFICIO_COD", 1}, {"ESTADO", q("Terminado")}});
    Reclamo(carpeta, 2, {{"EDIFICIO_COD", 1}, {"ESTADO", q("Cancelado")}});
    Reclamo(carpeta, 3, {{"EDIFICIO_COD", 2}});
    Reclamo(carpeta, 4, {{"EDIFICIO_COD", 2}, {"ESTADO", q("Terminado")}, {"FOTOS", q("/fotos/a.jpg")}});
    Reclamo(carpeta, 5, {{"EDIFICIO_COD", 2}, {"ESTADO", q("Iniciado")}, {"PROVEEDOR", largo.left(30)}});
    Programa p(carpeta);
    // The opening view leaves out the finished claims, 1 and 4. A cancelled claim (2) and one with
    // no state (3) stay in it.
    EXPECT_EQ(p.numeros(), (QStringList{"2", "3", "5"}));
    EXPECT_EQ(FormMain->StatusPanel[1]->text(), q("Registros: 3"));
    p.estado("Terminado");
    EXPECT_EQ(p.numeros(), (QStringList{"1", "4"}));
    EXPECT_EQ(FormMain->CBReclamos->currentText(), q("Terminado"));
    // "Fotos" is a view of its own and not a further limit on the state: claim 4 is finished and
    // still appears.
    p.estado("Fotos");
    EXPECT_EQ(p.numeros(), QStringList{"4"});
    p.clicEn(FormMain->TreeView1, FormMain->TreeView1->topLevelItem(0));
    EXPECT_EQ(p.numeros(), (QStringList{"2", "3", "5"}));

    FormMain->ListViewProve->setCurrentRow(1);
    EXPECT_EQ(p.numeros(), QStringList{"5"});
    EXPECT_EQ(FormMain->CBProveedores->currentText(), largo);

    // From the filter bar: the left panel follows.
    FormMain->CBEdificios->setCurrentIndex(1);
    // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the test
    // sends the signal itself.
    emit FormMain->CBEdificios->activated(1);
    EXPECT_EQ(FormMain->ListViewEdificios->currentItem()->text(), q("Alvear"));
    // The supplier chosen before still applies. Claim 2 passes the building and the state but has
    // no supplier, and claim 5 has the supplier but belongs to building 2, so nothing is left.
    EXPECT_TRUE(p.numeros().isEmpty());
    // One click drops the building and the supplier together, and the three claims of the opening
    // view return.
    QTest::mouseClick(FormMain->BtnQuitarFiltros, Qt::LeftButton);
    EXPECT_EQ(p.numeros(), (QStringList{"2", "3", "5"}));
    EXPECT_EQ(FormMain->CBEdificios->currentText(), q("Todos"));
}

// A supplier of 49 characters, whole in the claim as in Quor: chosen in "Proveedores" or in the
// filter bar, its claims are shown, an earlier version's claim that kept its first 30 characters
// among them.
TEST(TFormMain, ALongSupplierNameFiltersItsClaims)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.escribir(q("Edificio.DB"), {{"COD", 1}, {"NOMBRE", q("Alvear")}});
    const QString ascensores = q("Servicios Electromecanicos y Ascensores del Plata");
    carpeta.escribir(q("Proveedo.DB"), {{"COD", 1}, {"NOMBRE", ascensores}});
    carpeta.crearTablasPropias();
    Reclamo(carpeta, 1, {{"EDIFICIO_COD", 1}, {"PROVEEDOR", ascensores}});
    // The shortened name is "Servicios Electromecanicos y A", which equals the supplier's name
    // only up to its 30th character.
    Reclamo(carpeta, 2, {{"EDIFICIO_COD", 1}, {"PROVEEDOR", ascensores.left(30)}});
    Reclamo(carpeta, 3, {{"EDIFICIO_COD", 1}});
    Programa p(carpeta);
    FormMain->ListViewProve->setCurrentRow(1);
    EXPECT_EQ(FormMain->ListViewProve->currentItem()->text(), ascensores);
    // Claim 3 names no supplier and is the one left out, which shows that the filter is really on.
    EXPECT_EQ(p.numeros(), (QStringList{"1", "2"}));
    EXPECT_EQ(FormMain->StatusPanel[1]->text(), q("Registros: 2"));
    EXPECT_EQ(FormMain->CBProveedores->currentText(), ascensores);

    // Goes back to all the claims first, so the second half proves that the filter bar filters by
    // itself and does not just keep the list's choice.
    QTest::mouseClick(FormMain->BtnQuitarFiltros, Qt::LeftButton);
    EXPECT_EQ(p.numeros(), (QStringList{"1", "2", "3"}));
    // The entry is found by its text and its index is then passed on with the signal, as setting
    // the index alone does not announce a user's choice.
    FormMain->CBProveedores->setCurrentIndex(FormMain->CBProveedores->findText(ascensores));
    emit FormMain->CBProveedores->activated(FormMain->CBProveedores->currentIndex());
    EXPECT_EQ(p.numeros(), (QStringList{"1", "2"}));
    EXPECT_EQ(FormMain->StatusPanel[1]->text(), q("Registros: 2"));
    EXPECT_EQ(FormMain->ListViewProve->currentItem()->text(), ascensores);
}

// Walks the problems tree from a problem to its sub-problem and back to the root. Each click
// replaces the earlier choice: two claims, then one, then all three.
TEST(TFormMain, AProblemFiltersByProblemASubProblemBySubProblemAndTodosByNeither)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    PlomeriaYPerdida(carpeta);
    Reclamo(carpeta, 3, {});
    Programa p(carpeta);
    QTreeWidgetItem *todos = FormMain->TVProblemas->topLevelItem(0);
    // The clicks below go through the children of this item, so the test stops here if the root is
    // another one.
    ASSERT_EQ(todos->text(0), q("Todos"));
    p.clicEn(FormMain->TVProblemas, todos->child(0));
    EXPECT_EQ(p.numeros(), (QStringList{"1", "2"}));
    p.clicEn(FormMain->TVProblemas, todos->child(0)->child(0));
    EXPECT_EQ(p.numeros(), QStringList{"1"});
    // The label joins the problem and the sub-problem, so the choice can be read without the tree.
    EXPECT_EQ(FormMain->LabelProblema->text(), q("Plomería: Pérdida"));
    p.clicEn(FormMain->TVProblemas, todos);
    EXPECT_EQ(p.numeros(), (QStringList{"1", "2", "3"}));
}

// The problem types window builds the tree again when it hides: the chosen sub-problem stays in
// the filter while it exists and leaves it when it is deleted there.
TEST(TFormMain, TheChosenProblemOutlivesTheProblemTypesWindowUntilItIsDeleted)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    PlomeriaYPerdida(carpeta);
    Programa p(carpeta);
    p.clicEn(FormMain->TVProblemas, FormMain->TVProblemas->topLevelItem(0)->child(0)->child(0));
    // Registered before the trigger because it acts while the window is open; reject then closes
    // the window with nothing deleted.
    AlAbrirse<TFormProblemas>([](TFormProblemas &ventana) { ventana.reject(); });
    FormMain->Problemas->trigger();
    p.estado("Todos");
    // A chosen sub-problem filters by SUBPROBLEMA alone, without a condition on its parent
    // problem.
    EXPECT_EQ(DM2->Reclamos->filter(), q("(Estado <> 'Terminado') and (SUBPROBLEMA = 2)"));
    EXPECT_EQ(p.numeros(), QStringList{"1"});
    // Compared by text and not by pointer, since the items from before the window were replaced
    // when the tree was built again.
    EXPECT_EQ(FormMain->TVProblemas->currentItem()->text(0), q("Pérdida"));

    AlAbrirse<TFormProblemas>([](TFormProblemas &ventana) {
        // Must exist before the click, as it supplies the Yes to the question that the deletion
        // asks.
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        QTest::mouseClick(ventana.BtnBorrarSub, Qt::LeftButton);
        ventana.reject();
    });
    FormMain->Problemas->trigger();
    EXPECT_EQ(DM2->Reclamos->filter(), q("(Estado <> 'Terminado')"));
    // Claim 1 is still shown after its sub-problem is gone: the deletion removes the condition
    // from the filter, not the claim from the grid.
    EXPECT_EQ(p.numeros(), (QStringList{"1", "2"}));
    EXPECT_EQ(FormMain->TVProblemas->currentItem(), FormMain->TVProblemas->topLevelItem(0));
}

TEST(TFormMain, TheGridMarksOverdueControlsAndStatesAndDeletingTheLastClaimEmptiesIt)
{
    // Fixes today at 14 December 2026, so the three due dates below fall today, a week ago and
    // tomorrow on whatever day the test runs.
    const sys::Clock::Override hoy(QDate(2026, 12, 14));
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.crearTablasPropias();
    Reclamo(carpeta, 1, {{"VENCIMIENTO", QDate(2026, 12, 14)}, {"ESTADO", q("Iniciado")}});
    Reclamo(carpeta, 2, {{"VENCIMIENTO", QDate(2026, 12, 7)}, {"ESTADO", q("Pendiente")}});
    Reclamo(carpeta, 3, {{"VENCIMIENTO", QDate(2026, 12, 15)}, {"ESTADO", q("Cancelado")}, {"DESCRIPCIO", q("Gotera")},
                         {"EDIFICIO", q("Alvear")}, {"NAMEPROP", q("Ana")}, {"UNIDAD", q("3 B")}, {"FECHA", QDate(2026, 12, 1)}});
    Programa p(carpeta);
    // Asks the grid's model for colours and fonts directly, as the cell text does not carry them.
    // A cell without a colour of its own gives an invalid value.
    const auto dato = [](int fila, int columna, int rol) {
        const QAbstractItemModel *m = FormMain->DBGrid2->model();
        return m->data(m->index(fila, columna), rol);
    };
    EXPECT_EQ(dato(0, 0, Qt::BackgroundRole).value<QColor>(), QColor(210, 200, 0)); // the current row
    // Claim 2 was due on 7 December, a week before today, and turns red. Claim 3, due tomorrow,
    // gets no background.
    EXPECT_EQ(dato(1, 0, Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_FALSE(dato(2, 0, Qt::BackgroundRole).isValid());
    // Column 6 holds the state, coloured by its value: green for "Iniciado", red for "Pendiente"
    // and magenta for "Cancelado". The colours do not depend on the row being current.
    EXPECT_EQ(dato(0, 6, Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
    EXPECT_EQ(dato(1, 6, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(dato(2, 6, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 255));
    EXPECT_TRUE(dato(2, 6, Qt::FontRole).value<QFont>().bold());

    for (const char *numero : {"1", "2"}) {
        // Puts the cursor on the first claim left, so the rounds delete 1 and then 2, and claim 3
        // remains for the last deletion.
        ASSERT_TRUE(DM2->Reclamos->first());
        AlAbrirse<TFormBorrarMensaje>([](TFormBorrarMensaje &d) { QTest::mouseClick(d.BtnSi, Qt::LeftButton); });
        FormMain->BorrarReclamo->trigger();
        EXPECT_FALSE(p.numeros().contains(q(numero)));
    }
    // Filled inside the handler while the dialog is open, because the texts are compared only
    // after the command has returned.
    QString mensaje, descripcion;
    AlAbrirse<TFormBorrarMensaje>([&](TFormBorrarMensaje &d) {
        mensaje = d.LabelMsg->text();
        descripcion = d.LabelDescription->text();
        QTest::mouseClick(d.BtnSi, Qt::LeftButton);
    });
    FormMain->BorrarReclamo->trigger();
    EXPECT_EQ(mensaje, q("Esta operación eliminará el reclamo seleccionado.\r¿Desea proceder?"));
    // Built from the claim's own fields: building, owner and unit, the date as day/month/year (1
    // December 2026 gives 01/12/2026) and the state.
    EXPECT_EQ(descripcion, q("Alvear\nAna - 3 B\nFecha: 01/12/2026\nEstado: Cancelado"));
    EXPECT_TRUE(p.numeros().isEmpty());
    EXPECT_FALSE(FormMain->BorrarReclamo->isEnabled()); // nothing left to delete
    EXPECT_EQ(FormMain->StatusPanel[1]->text(), q("Registros: 0"));
}

// "Borrar reclamo", "Modificar" and "Ver antecedentes de esta unidad" act on the claim shown: off
// with no claim in the folder or in the view, on while it shows one.
TEST(TFormMain, TheClaimCommandsAreOffWhileNoClaimIsShown)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.crearTablasPropias();
    Programa p(carpeta);
    // Packs the three buttons into one text, 1 for on and 0 for off, in the order delete, modify,
    // history. A failure then shows which one differs: "011" would mean that only delete is off.
    const auto encendidos = [] {
        return QString::number(FormMain->BorrarReclamo->isEnabled()) + QString::number(FormMain->BtnModificar->isEnabled())
               + QString::number(FormMain->BtnAntecedentes->isEnabled());
    };
    EXPECT_EQ(encendidos(), q("000"));
    Reclamo(carpeta, 1, {{"ESTADO", q("Iniciado")}});
    // The claim was written to the folder behind the open table, which has to read again before
    // the window can show it.
    DM2->Reclamos->refresh();
    EXPECT_EQ(encendidos(), q("111"));
    // Claim 1 is "Iniciado", so this view is empty although the folder has a claim. The commands
    // follow what is shown, not what is stored.
    p.estado("Terminado");
    EXPECT_TRUE(p.numeros().isEmpty());
    EXPECT_EQ(encendidos(), q("000"));
    p.clicEn(FormMain->TreeView1, FormMain->TreeView1->topLevelItem(0));
    EXPECT_EQ(p.numeros(), QStringList{"1"});
    EXPECT_EQ(encendidos(), q("111"));
}

TEST(TFormMain, ADoubleClickOnTheDateShowsTheCalendarWhereItWasLeft)
{
    // 1 January 2006 was a Sunday, which the label spells out in Spanish. It is set before the
    // windows are made, as the label is checked right after the start.
    const sys::Clock::Override hoy(QDate(2006, 1, 1));
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.crearTablasPropias();
    Programa p(carpeta);
    EXPECT_EQ(FormMain->LabelDate->text(), q("Hoy: Domingo, 1 de Enero de 2006"));
    QTest::mouseDClick(FormMain->LabelDate, Qt::LeftButton);
    ASSERT_TRUE(FormAlmanaque->isVisible());
    EXPECT_EQ(FormAlmanaque->windowTitle(), q("Almanaque"));
    // Moves the calendar away from where it first opened, so that opening there again would not
    // pass for remembering the place.
    FormAlmanaque->move(FormAlmanaque->pos() + QPoint(40, 30));
    const QPoint dejado = FormAlmanaque->pos();
    FormAlmanaque->hide();
    QTest::mouseDClick(FormMain->LabelDate, Qt::LeftButton);
    EXPECT_EQ(FormAlmanaque->pos(), dejado);
}

// Maximised as the program opens it, the states' tree shows every state whole, without a scroll.
TEST(TFormMain, TheStatesTreeShowsEveryStateWhole)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.crearTablasPropias();
    Programa p(carpeta);
    FormMain->showMaximized();
    // Lets the maximised window take its new size and lay out its children before anything is
    // measured.
    QApplication::processEvents();
    QTreeWidget *arbol = FormMain->TreeView1;
    EXPECT_FALSE(arbol->verticalScrollBar()->isVisible());
    // The iterator also visits nested items and ends when it yields null, so the states below the
    // top level are measured too.
    for (QTreeWidgetItemIterator item(arbol); *item; ++item) {
        const QRect lugar = arbol->visualItemRect(*item);
        EXPECT_TRUE(arbol->viewport()->rect().contains(lugar)) << (*item)->text(0).toStdString();
        // An item can lie inside the viewport and still have its text cut, so the text's width is
        // measured as well. The message names the state that fails.
        EXPECT_LE(arbol->fontMetrics().horizontalAdvance((*item)->text(0)), lugar.width()) << (*item)->text(0).toStdString();
    }
}

// "&Ver": the tool bar's four sizes and its removal, and the left panel folded to a pixel with a
// button that brings it back.
TEST(TFormMain, TheViewMenuSizesTheToolBarAndFoldsTheLeftPanel)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.crearTablasPropias();
    Programa p(carpeta);
    // Looks the tool bar's button up on each call, so a size is read from the widget that stands
    // for the action at that moment.
    const auto boton = [] { return FormMain->ToolBar1->widgetForAction(FormMain->NuevoReclamo); };
    EXPECT_EQ(boton()->size(), QSize(79, 52));
    // Each case holds the size command, whether titles are on, and the button size expected. They
    // run in order on the same window, starting from large icons with titles (79 by 52) and ending
    // there again.
    const QList<std::tuple<QAction *, bool, QSize>> casos{
        {FormMain->IconosPequenios, true, QSize(79, 43)},
        {FormMain->IconosPequenios, false, QSize(35, 31)},
        {FormMain->IconosGrandes, false, QSize(43, 40)},
        {FormMain->IconosGrandes, true, QSize(79, 52)},
    };
    for (const auto &[tamanio, titulos, esperado] : casos) {
        tamanio->trigger();
        FormMain->ConTitulos->setChecked(titulos);
        EXPECT_EQ(boton()->size(), esperado);
        // The init capture is there because a lambda cannot capture a structured binding by name
        // before C++20. The bar may exceed the button by less than 12 pixels: for a height of 43
        // it must measure 43 to 54.
        const auto sigue = [&esperado = esperado] {
            return FormMain->ToolBar1->height() >= esperado.height() && FormMain->ToolBar1->height() < esperado.height() + 12;
        };
        // The bar takes its new height only as events are processed, so this runs the event loop
        // until it fits and gives up after 60 seconds.
        EXPECT_TRUE(QTest::qWaitFor(sigue, 60000)) << FormMain->ToolBar1->height();
    }
    // The same command removes the bar and brings it back, so the second trigger must undo the
    // first.
    FormMain->QuitarBarra->trigger();
    EXPECT_FALSE(FormMain->ToolBar1->isVisible());
    FormMain->QuitarBarra->trigger();
    EXPECT_TRUE(FormMain->ToolBar1->isVisible());

    EXPECT_EQ(FormMain->PanelIzquierdo->width(), 156);
    FormMain->VerPanelIzquierdo->trigger();
    // The panel is narrowed to one pixel and not hidden; its button appears only while it is
    // folded.
    EXPECT_EQ(FormMain->PanelIzquierdo->width(), 1);
    ASSERT_TRUE(FormMain->BtnPanelIzquierdo->isVisible());
    QTest::mouseClick(FormMain->BtnPanelIzquierdo, Qt::LeftButton);
    EXPECT_EQ(FormMain->PanelIzquierdo->width(), 156);
    // Unfolding with the button must also tick the menu entry again, or the next use of the menu
    // would start from the wrong state.
    EXPECT_TRUE(FormMain->VerPanelIzquierdo->isChecked());
    EXPECT_FALSE(FormMain->BtnPanelIzquierdo->isVisible());
}

namespace {

QStringList Textos(const QListWidget *lista)
{
    QStringList textos;
    for (int fila = 0; fila < lista->count(); ++fila)
        textos << lista->item(fila)->text();
    return textos;
}

} // namespace

// "Origen de datos" points at another folder: the main window shows that folder's buildings,
// suppliers and administrator, and the filters start again from all.
TEST(TFormMain, AnotherDataFolderReloadsTheListsAndTheAdministrator)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.escribir(q("Edificio.DB"), {{"COD", 1}, {"NOMBRE", q("Alvear")}});
    carpeta.escribir(q("Proveedo.DB"), {{"COD", 1}, {"NOMBRE", q("Gas Sur")}});
    carpeta.escribir(q("Admin.DB"), {{"NOMBRE", q("Administración Norte")}});
    const QString otra = carpeta.carpetaPrograma() + q("Otra");
    ASSERT_TRUE(QDir().mkpath(otra));
    // The new folder needs its tables before the rows below can be inserted. Its names and codes
    // differ from the first folder's, so an entry kept from the old one would show.
    for (const db::TableLayout &tabla : TablasComunes())
        ASSERT_TRUE(db::Database::open(otra)->createTable(tabla));
    for (const char *sql : {"INSERT INTO Edificio (COD, NOMBRE) VALUES (9, 'Belgrano')",
                            "INSERT INTO Proveedo (COD, NOMBRE) VALUES (3, 'Luz Norte')",
                            "INSERT INTO Admin (NOMBRE) VALUES ('Administración Sur')"})
        ASSERT_EQ(OtraEstacion(otra, q(sql)), q("ok"));
    Programa p(carpeta);
    EXPECT_EQ(FormMain->LabelAdministracion->text(), q("Administración Norte"));
    // Chooses a building first, so that the last check proves the filter was reset. Code 1 does
    // not exist in the new folder, where the only building is 9.
    FormMain->ListViewEdificios->setCurrentRow(1);
    ASSERT_EQ(DM2->Reclamos->filter(), q("(Edificio_Cod = 1) and (Estado <> 'Terminado')"));

    AlAbrirse<TFormParametros>([&otra](TFormParametros &dialogo) {
        dialogo.Edit1->setText(otra);
        // Yes to re-pointing the alias that Quor shares.
        const ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
    });
    FormMain->OrigenDeDatos->trigger();
    EXPECT_EQ(Textos(FormMain->ListViewEdificios), (QStringList{"Todos", "Belgrano"}));
    EXPECT_EQ(FormMain->CBEdificios->itemText(1), q("Belgrano"));
    EXPECT_EQ(Textos(FormMain->ListViewProve), (QStringList{"Todos", "Luz Norte"}));
    EXPECT_EQ(FormMain->CBProveedores->itemText(1), q("Luz Norte"));
    EXPECT_EQ(FormMain->LabelAdministracion->text(), q("Administración Sur"));
    EXPECT_EQ(DM2->Reclamos->filter(), q("(Estado <> 'Terminado')"));
}

// Started while its data cannot be reached (here the engine configuration is out of reach), the
// program recovers without a restart: "Origen de datos" shows the folder the alias names and
// "Aceptar", nothing changed, opens the tables there; the main window shows them.
TEST(TFormMain, AStartWithTheDataOutOfReachRecoversFromOrigenDeDatos)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.escribir(q("Edificio.DB"), {{"COD", 1}, {"NOMBRE", q("Alvear")}});
    carpeta.escribir(q("Admin.DB"), {{"NOMBRE", q("Administración Norte")}});
    // Has to be set before the program is built, as the start is what must fail. The path lies in
    // a folder that the test does not create.
    qputenv("QUOR_ENGINE_CONFIG", (carpeta.carpetaPrograma() + q("Ausente/engine.cfg")).toUtf8());
    // Optional so that the program can be built inside the block below, while the scripted answers
    // are in place, and live on after it.
    std::optional<Programa> p;
    {
        ui::ScriptedAnswers respuestas;
        p.emplace(carpeta);
        // A failed start gives one message, not one for each table that does not open.
        ASSERT_EQ(respuestas.messages().size(), 1);
    }
    EXPECT_FALSE(DM2->TablasAbiertas);

    // Makes the configuration reachable again before the dialog opens, since the dialog shows the
    // folder that the alias names.
    qputenv("QUOR_ENGINE_CONFIG", carpeta.archivoMotor().toUtf8());
    QString mostrada;
    AlAbrirse<TFormParametros>([&mostrada](TFormParametros &dialogo) {
        mostrada = dialogo.Edit1->text();
        QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
    });
    FormMain->OrigenDeDatos->trigger();
    EXPECT_EQ(mostrada, carpeta.carpetaDatos());
    EXPECT_TRUE(DM2->TablasAbiertas);
    // The lists were left without data at the start, so these entries show that the window filled
    // them after the tables opened.
    EXPECT_EQ(Textos(FormMain->ListViewEdificios), (QStringList{"Todos", "Alvear"}));
    EXPECT_EQ(FormMain->LabelAdministracion->text(), q("Administración Norte"));
}
