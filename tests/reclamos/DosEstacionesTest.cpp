#include "reclamos/TFormProblemas.h"
#include "reclamos/TFormPropietarios.h"

#include "platform/db/Table.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/reclamos/OtraEstacion.h"
#include "tests/support/GridTyping.h"

#include <QPushButton>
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
    QTest::mouseClick(ventana.BtnAgregar, Qt::LeftButton);
    EXPECT_EQ(ventana.findChild<ui::DBEdit *>(q("EditCOD"))->text(), q("12001"));
    ASSERT_EQ(OtraEstacion(carpeta.carpetaDatos(), q("INSERT INTO Propieta (COD, EDIFICIO, NOMBRE) VALUES (12001, 12, 'Ajena')")),
              q("ok"));
    Escribir(ventana.EditNombre, q("Propia"));
    QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton);
    EXPECT_EQ(carpeta.contar(q("Propieta.DB"), q("COD = 12002 and NOMBRE = 'Propia'")), 1);
    EXPECT_EQ(carpeta.contar(q("Propieta.DB"), q("COD = 12001 and NOMBRE = 'Ajena'")), 1);

    QTest::mouseClick(ventana.BtnEditar, Qt::LeftButton);
    Escribir(ventana.EditNombre, q("Propia Reformada"));
    ASSERT_EQ(OtraEstacion(carpeta.carpetaDatos(), q("UPDATE Propieta SET NOMBRE = 'Cambiada' WHERE COD = 12002")), q("ok"));
    {
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("El registro fue modificado por otro usuario"));
    }
    EXPECT_EQ(ventana.EditNombre->text(), q("Propia Reformada"));
    EXPECT_TRUE(ventana.BtnAceptar->isEnabled());
    EXPECT_EQ(carpeta.contar(q("Propieta.DB"), q("COD = 12002 and NOMBRE = 'Cambiada'")), 1);
    QTest::mouseClick(ventana.BtnCancelar, Qt::LeftButton);
    ventana.hide();
}

// Problem types added here are numbered after what the other workstation added meanwhile, sub-
// problems included; a problem goes with its sub-problems; the tree follows when the window hides.
TEST(DosEstaciones, ProblemTypesWindowWhileAnotherWorkstationAddsProblems)
{
    CarpetaDeReclamos carpeta;
    QTreeWidget arbol;
    carpeta.dm().TVProblemas = &arbol;
    TFormProblemas ventana;
    Mostrar(ventana);
    {
        ui::ScriptedInput respuestas({q("Plomería"), q("Pérdida"), q("Plomería y gas")});
        QTest::mouseClick(ventana.BtnAgregar, Qt::LeftButton);
        ASSERT_EQ(OtraEstacion(carpeta.carpetaDatos(),
                               q("INSERT INTO Problemas (CODIGO, PADRE, DESCRIPCION) VALUES (2, 0, 'Electricidad')")),
                  q("ok"));
        QTest::mouseClick(ventana.BtnAgregarSub, Qt::LeftButton);
        QTest::mouseClick(ventana.BtnModificar, Qt::LeftButton);
        ASSERT_EQ(respuestas.requests().size(), 3);
        EXPECT_EQ(respuestas.requests().at(0).caption, q("Agregar problema"));
        EXPECT_EQ(respuestas.requests().at(1).caption, q("Agregar sub problema"));
        EXPECT_EQ(respuestas.requests().at(2).caption, q("Modificar problema"));
        EXPECT_EQ(respuestas.requests().at(2).value, q("Plomería"));
    }
    EXPECT_EQ(carpeta.contar(q("Problemas.db"), q("CODIGO = 3 and PADRE = 1 and DESCRIPCION = 'Pérdida'")), 1);
    EXPECT_EQ(carpeta.contar(q("Problemas.db"), q("CODIGO = 1 and DESCRIPCION = 'Plomería y gas'")), 1);
    ASSERT_EQ(ventana.GridSubproblemas->rowCountShown(), 1);
    EXPECT_EQ(ventana.GridSubproblemas->cellText(0, 0), q("Pérdida"));

    grid_typing::clickCell(*ventana.GridProblemas, 0, 0);
    {
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        QTest::mouseClick(ventana.BtnBorrar, Qt::LeftButton);
        EXPECT_EQ(respuestas.last().text, q("¿Está seguro de borrar este registro? (Se borrarán los sub problemas asociados)"));
    }
    EXPECT_EQ(carpeta.contar(q("Problemas.db")), 1);
    ventana.hide();
    ASSERT_EQ(arbol.topLevelItemCount(), 1);
    ASSERT_EQ(arbol.topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(arbol.topLevelItem(0)->child(0)->text(0), q("Electricidad"));
    EXPECT_FALSE(carpeta.dm().Problemas->isFiltered());
}
