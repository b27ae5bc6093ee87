/*
 * Drives the claims windows by clicks and typed text while OtraEstacion writes to the same data
 * folder from a second process. Each test fills a CarpetaDeReclamos, opens its window, and lets
 * the other station write between two steps of the work, such as after a number is proposed and
 * before the row is posted. Results are checked both on the widgets and in the stored tables
 * through contar. Answers to questions, input boxes and modal windows are set up before the click
 * that raises them.
 */
#include "reclamos/TDM2.h"
#include "reclamos/TFormABM.h"
#include "reclamos/TFormBorrarMensaje.h"
#include "reclamos/TFormMain.h"
#include "reclamos/TFormProblemas.h"
#include "reclamos/TFormPropietarios.h"
#include "reclamos/TFormSelecProp.h"

#include "platform/db/Table.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/InputBox.h"
#include "platform/report/preview/PreviewWindow.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/reclamos/OtraEstacion.h"
#include "tests/reclamos/ProgramaDeReclamos.h"
#include "tests/reclamos/VistaPreviaLeida.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/GridTyping.h"

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

// Two workstations add owners to one building at the same time: the number shown when "Agregar"
// was clicked is taken meanwhile, so the post takes the next one. Then the other workstation
// changes the owner being edited here: the post is refused and what was typed stays.
TEST(DosEstaciones, OwnersWindowWhileAnotherWorkstationWritesTheBuilding)
{
    CarpetaDeReclamos carpeta;
    carpeta.escribir(q("Edificio.DB"), {{"COD", 12}, {"NOMBRE", q("Torre")}});
    TFormPropietarios ventana;
    Mostrar(ventana);
    // The click only proposes a number and stores nothing: 12001 is building 12 followed by 001,
    // and the other station can still insert that same number below.
    QTest::mouseClick(ventana.BtnAgregar, Qt::LeftButton);
    EXPECT_EQ(ventana.findChild<ui::DBEdit *>(q("EditCOD"))->text(), q("12001"));
    // This must run after the number is proposed and before "Aceptar", or there is no clash. It is
    // an ASSERT because the 12002 expected below depends on this row being stored.
    ASSERT_EQ(OtraEstacion(carpeta.carpetaDatos(), q("INSERT INTO Propieta (COD, EDIFICIO, NOMBRE) VALUES (12001, 12, 'Ajena')")),
              q("ok"));
    Escribir(ventana.EditNombre, q("Propia"));
    QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton);
    // Both rows are counted, so the test fails if the post overwrote the other station's 12001 as
    // well as if it kept the stale number.
    EXPECT_EQ(carpeta.contar(q("Propieta.DB"), q("COD = 12002 and NOMBRE = 'Propia'")), 1);
    EXPECT_EQ(carpeta.contar(q("Propieta.DB"), q("COD = 12001 and NOMBRE = 'Ajena'")), 1);

    // The window still stands on the row just posted, 12002, so the update sent below changes the
    // very row under edit.
    QTest::mouseClick(ventana.BtnEditar, Qt::LeftButton);
    Escribir(ventana.EditNombre, q("Propia Reformada"));
    ASSERT_EQ(OtraEstacion(carpeta.carpetaDatos(), q("UPDATE Propieta SET NOMBRE = 'Cambiada' WHERE COD = 12002")), q("ok"));
    {
        // The block limits these scripted answers to one click, so the single message counted is
        // the refusal of this post.
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("El registro fue modificado por otro usuario"));
    }
    // The refused post leaves the window editing: the typed name is still there and "Aceptar" can
    // be clicked again, while the table holds the other station's name.
    EXPECT_EQ(ventana.EditNombre->text(), q("Propia Reformada"));
    EXPECT_TRUE(ventana.BtnAceptar->isEnabled());
    EXPECT_EQ(carpeta.contar(q("Propieta.DB"), q("COD = 12002 and NOMBRE = 'Cambiada'")), 1);
    // The edit is still open after the refusal, so it is cancelled before the window is hidden.
    QTest::mouseClick(ventana.BtnCancelar, Qt::LeftButton);
    ventana.hide();
}

// Problem types added here are numbered after what the other workstation added meanwhile, sub-
// problems included; a problem goes with its sub-problems; the tree follows when the window hides.
TEST(DosEstaciones, ProblemTypesWindowWhileAnotherWorkstationAddsProblems)
{
    CarpetaDeReclamos carpeta;
    QTreeWidget arbol;
    // The tree is handed to the data module before the window is used, because hiding the window
    // is what fills it and the last checks read it.
    carpeta.dm().TVProblemas = &arbol;
    TFormProblemas ventana;
    Mostrar(ventana);
    {
        // The answers are used up in order, one for each box: the new problem, its sub-problem,
        // then the changed description.
        ui::ScriptedInput respuestas({q("Plomería"), q("Pérdida"), q("Plomería y gas")});
        QTest::mouseClick(ventana.BtnAgregar, Qt::LeftButton);
        // Placed between the two additions: "Plomería" has taken 1 and this row takes 2, so the
        // sub-problem must get 3 although this window has not added a 2 itself.
        ASSERT_EQ(OtraEstacion(carpeta.carpetaDatos(),
                               q("INSERT INTO Problemas (CODIGO, PADRE, DESCRIPCION) VALUES (2, 0, 'Electricidad')")),
                  q("ok"));
        QTest::mouseClick(ventana.BtnAgregarSub, Qt::LeftButton);
        QTest::mouseClick(ventana.BtnModificar, Qt::LeftButton);
        ASSERT_EQ(respuestas.requests().size(), 3);
        EXPECT_EQ(respuestas.requests().at(0).caption, q("Agregar problema"));
        EXPECT_EQ(respuestas.requests().at(1).caption, q("Agregar sub problema"));
        EXPECT_EQ(respuestas.requests().at(2).caption, q("Modificar problema"));
        // The proposed value shows that "Modificar" acts on the main problem, not on the
        // sub-problem added just before.
        EXPECT_EQ(respuestas.requests().at(2).value, q("Plomería"));
    }
    EXPECT_EQ(carpeta.contar(q("Problemas.db"), q("CODIGO = 3 and PADRE = 1 and DESCRIPCION = 'Pérdida'")), 1);
    EXPECT_EQ(carpeta.contar(q("Problemas.db"), q("CODIGO = 1 and DESCRIPCION = 'Plomería y gas'")), 1);
    ASSERT_EQ(ventana.GridSubproblemas->rowCountShown(), 1);
    EXPECT_EQ(ventana.GridSubproblemas->cellText(0, 0), q("Pérdida"));

    // Row 0 is problem 1; selecting it makes it the one that "Borrar" removes.
    grid_typing::clickCell(*ventana.GridProblemas, 0, 0);
    {
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        QTest::mouseClick(ventana.BtnBorrar, Qt::LeftButton);
        EXPECT_EQ(respuestas.last().text, q("¿Está seguro de borrar este registro? (Se borrarán los sub problemas asociados)"));
    }
    // Of the codes 1, 2 and 3, the deletion takes 1 and its child 3, leaving the other station's
    // 2.
    EXPECT_EQ(carpeta.contar(q("Problemas.db")), 1);
    ventana.hide();
    ASSERT_EQ(arbol.topLevelItemCount(), 1);
    // Problems hang one level below a single root item, so "Electricidad" is a child of the top
    // item and not a top item itself.
    ASSERT_EQ(arbol.topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(arbol.topLevelItem(0)->child(0)->text(0), q("Electricidad"));
    EXPECT_FALSE(carpeta.dm().Problemas->isFiltered());
}

// The problem being deleted here was deleted by the other workstation: its sub-problems stay, and
// the refusal is told once the operation is over, so its message holds no lock of the office.
TEST(DosEstaciones, AProblemTheOtherWorkstationDeletedIsToldOnceTheDeletionIsUndone)
{
    CarpetaDeReclamos carpeta;
    carpeta.escribir(q("Problemas.db"), {{"CODIGO", 1}, {"PADRE", 0}, {"DESCRIPCION", q("Plomería")}});
    carpeta.escribir(q("Problemas.db"), {{"CODIGO", 2}, {"PADRE", 1}, {"DESCRIPCION", q("Pérdida")}});
    QTreeWidget arbol;
    carpeta.dm().TVProblemas = &arbol;
    TFormProblemas ventana;
    Mostrar(ventana);
    grid_typing::clickCell(*ventana.GridProblemas, 0, 0);
    // Seeing the sub-problem proves the window stands on problem 1 before the other station
    // removes it.
    ASSERT_EQ(ventana.GridSubproblemas->rowCountShown(), 1);
    ASSERT_EQ(OtraEstacion(carpeta.carpetaDatos(), q("DELETE FROM Problemas WHERE CODIGO = 1")), q("ok"));
    {
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        QTest::mouseClick(ventana.BtnBorrar, Qt::LeftButton);
        // Two messages are expected: the question answered Yes, then the refusal, which is why
        // last() reads the second one.
        ASSERT_EQ(respuestas.messages().size(), 2);
        EXPECT_EQ(respuestas.last().text, q("El registro fue eliminado por otro usuario."));
    }
    EXPECT_EQ(carpeta.contar(q("Problemas.db"), q("CODIGO = 2")), 1);
    ventana.hide();
}

// A day of claims as a person works it, while another workstation adds and finishes claims: a new
// claim for an owner picked from the list, with a photo, numbered after the other's; the photo
// filter; its work order; all filters off; the claim deleted.
TEST(DosEstaciones, AClaimsDayWhileAnotherWorkstationWritesTheFolder)
{
    // Declared before the folder and the program, so it is destroyed after them and the photo file
    // exists as long as they do.
    QTemporaryDir fotos;
    const QString foto = fotos.filePath(q("gotera.jpg"));
    QImage(64, 48, QImage::Format_RGB32).save(foto);
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.crearTablasPropias();
    carpeta.escribir(q("Edificio.DB"), {{"COD", 5}, {"NOMBRE", q("Torre")}});
    carpeta.escribir(q("Propieta.DB"), {{"COD", 5001}, {"EDIFICIO", 5}, {"NOMBRE", q("Ana Pérez")}, {"UNIDAD", q("1 A")}});
    carpeta.escribir(q("Propieta.DB"), {{"COD", 5002}, {"EDIFICIO", 5}, {"NOMBRE", q("Luis Gómez")}, {"UNIDAD", q("2 B")}});
    carpeta.escribir(q("Proveedo.DB"), {{"COD", 1}, {"NOMBRE", q("Gas Sur")}});
    // Started once the tables and their rows exist, so the lists it loads already hold the
    // building and the supplier.
    ProgramaDeReclamos p;
    // Reads the first column of the grid as shown, so the checks cover what the user sees and its
    // order, not just what is stored.
    const auto numeros = [] {
        QStringList numeros;
        for (int fila = 0; fila < FormMain->DBGrid2->rowCountShown(); ++fila)
            numeros << FormMain->DBGrid2->cellText(fila, 0);
        return numeros;
    };
    const auto boton = [](QAction *accion) { return FormMain->ToolBar1->widgetForAction(accion); };

    // Takes number 1 after the program has started, so the claim added below must be stored as 2.
    ASSERT_EQ(OtraEstacion(carpeta.carpetaDatos(), q("INSERT INTO Reclamos (NUMERO, EDIFICIO_COD, EDIFICIO, UNIDAD, NAMEPROP, "
                                                     "ESTADO, DESCRIPCIO) VALUES (1, 5, 'Torre', '1 A', 'Ana Pérez', '', 'Ruido')")),
              q("ok"));
    // The handlers nest as the windows do: the editor's is set before the toolbar click further
    // down, and the selector's before the click on "BtnPropietario".
    AlAbrirse<TFormABM>([&](TFormABM &editor) {
        AlAbrirse<TFormSelecProp>([](TFormSelecProp &selector) {
            // The owner is found by name, so the test does not depend on the order of rows or
            // columns in the list.
            for (int fila = 0; fila < selector.DBGrid1->rowCountShown(); ++fila)
                for (int columna = 0; columna < selector.DBGrid1->model()->columnCount(); ++columna)
                    if (selector.DBGrid1->cellText(fila, columna) == q("Luis Gómez"))
                        grid_typing::clickCell(*selector.DBGrid1, fila, columna);
            QTest::mouseClick(selector.BtnAceptar, Qt::LeftButton);
        });
        QTest::mouseClick(editor.BtnPropietario, Qt::LeftButton);
        editor.DBComboBox3->setCurrentIndex(editor.DBComboBox3->findText(q("Gas Sur")));
        // Qt emits activated only when a user picks an item, not on setCurrentIndex, so it is
        // emitted by hand for the supplier to be taken as chosen.
        emit editor.DBComboBox3->activated(editor.DBComboBox3->currentIndex());
        Escribir(editor.findChild<ui::DBEdit *>(q("EditDESCRIPCIO")), q("Gotera"));
        editor.PageControl1->setCurrentIndex(3);
        // Supplies the path in place of a choice by the user, so the folder button needs no file
        // dialog.
        editor.ElegirFoto = [&foto](const QString &) { return foto; };
        QTest::mouseClick(editor.BtnCarpeta, Qt::LeftButton);
        QTest::mouseClick(editor.BtnOK, Qt::LeftButton);
    });
    QTest::mouseClick(boton(FormMain->NuevoReclamo), Qt::LeftButton);
    // The owner's code and unit, 5002 and 2 B, come from the picked row; neither was typed in the
    // editor.
    EXPECT_EQ(carpeta.contar(q("Reclamos.DB"), q("NUMERO = 2 and PROPIETARI = 5002 and UNIDAD = '2 B' and PROVEEDOR = 'Gas Sur' "
                                                 "and DESCRIPCIO = 'Gotera' and FOTOS = '%1'").arg(foto)),
              1);

    FormMain->CBReclamos->setCurrentText(q("Fotos"));
    emit FormMain->CBReclamos->activated(FormMain->CBReclamos->currentIndex());
    // Claim 1 was inserted without a photo, so the filter leaves only 2.
    EXPECT_EQ(numeros(), QStringList{q("2")});
    QString orden;
    EnElEditor(2, [&orden](TFormABM &editor) {
        editor.PageControl1->setCurrentIndex(1);
        // The text is read while the preview is open and kept in orden, since the window is closed
        // right after.
        AlAbrirse<report::PreviewWindow>([&orden](report::PreviewWindow &vista) {
            orden = TextoDeVista(vista);
            vista.close();
        });
        QTest::mouseClick(editor.BtnOrden, Qt::LeftButton);
    });
    EnOrden(orden, {q("ORDEN DE TRABAJO"), q("2"), q("Torre"), q("2 B"), q("Luis Gómez"), q("Gas Sur")});
    EXPECT_EQ(numeros(), QStringList{q("2")});

    ASSERT_EQ(OtraEstacion(carpeta.carpetaDatos(), q("UPDATE Reclamos SET ESTADO = 'Terminado' WHERE NUMERO = 1")), q("ok"));
    QTest::mouseClick(FormMain->BtnQuitarFiltros, Qt::LeftButton);
    // With no filter chosen, finished claims stay hidden: claim 1 would come back here had the
    // other station not finished it.
    EXPECT_EQ(numeros(), QStringList{q("2")});
    AlAbrirse<TFormBorrarMensaje>([](TFormBorrarMensaje &d) { QTest::mouseClick(d.BtnSi, Qt::LeftButton); });
    QTest::mouseClick(boton(FormMain->BorrarReclamo), Qt::LeftButton);
    EXPECT_TRUE(numeros().isEmpty());
    // The list is empty but one row remains: only claim 2 was deleted, and claim 1 is merely
    // hidden.
    EXPECT_EQ(carpeta.contar(q("Reclamos.DB")), 1);
    EXPECT_EQ(carpeta.contar(q("Reclamos.DB"), q("NUMERO = 1 and ESTADO = 'Terminado'")), 1);
}
