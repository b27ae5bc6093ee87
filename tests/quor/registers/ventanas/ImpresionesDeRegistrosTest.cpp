/*
 * Drives the print, label and search buttons of the buildings and owners windows and checks the
 * text of the resulting previews. The fixture supplies two buildings with owners, and every test
 * opens its window over that same data module. Clicks that lead to a preview are passed as a
 * lambda to the helper that returns its text, while clicks that open a dialog need its handler
 * registered first. Since windows and reports share the tables, several tests place the cursor on
 * a known row and check that it is still there afterwards.
 */
#include "quor/registers/busqueda/TFormBuscarPropietario.h"
#include "quor/registers/busqueda/TFormPropEtiquetasList.h"
#include "quor/registers/ventanas/TFormEdificios.h"
#include "quor/registers/ventanas/TFormPropietarios.h"

#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/TextoDeVistaPrevia.h"
#include "tests/support/VentanaActiva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Building 5 "Consorcio de prueba" (owners 5001 to 5003) and building 7 "Plaza" (7001, 7002), with
// 7002 named "Ana Pereyra".
class ImpresionesDeRegistros : public ::testing::Test
{
protected:
    ImpresionesDeRegistros()
    {
        // Building 5 comes with the folder; this one gives the tests a second building whose rows
        // must stay out of the first one's lists. Renaming 7002 gives it an owner name that is
        // easy to tell apart in a printed text.
        carpeta.agregarEdificio(7, q("Plaza"), 2);
        dm.Propietarios->findKey({7002});
        dm.Propietarios->edit();
        dm.Propietarios->fieldByName(q("NOMBRE"))->setValue(q("Ana Pereyra"));
        dm.Propietarios->post();
    }

    template <typename Ventana> void mostrar(Ventana &ventana)
    {
        ventana.show();
        ventana.activateWindow();
        EXPECT_TRUE(EsperarVentanaActiva(&ventana));
    }
    // Code of the row the table's cursor is on, so a print that moves the cursor shows up as a
    // different number.
    double actual(db::Table *tabla) { return tabla->fieldByName(q("COD"))->asFloat(); }

    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    // Refers into carpeta, so it must stay declared after it: members are initialized in
    // declaration order.
    TDM1 &dm = carpeta.dm();
};

} // namespace

TEST_F(ImpresionesDeRegistros, TheBuildingsListShowsEveryBuildingAndTheWindowStaysOnItsBuilding)
{
    TFormEdificios ventana;
    mostrar(ventana);
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    const QString texto = TextoDeVistaPrevia([&] { QTest::mouseClick(ventana.BtnImprimir, Qt::LeftButton); });
    EXPECT_TRUE(texto.contains(q("LISTADO DE EDIFICIOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(q("Consorcio de prueba")));
    EXPECT_TRUE(texto.contains(q("Plaza")));
    EXPECT_EQ(actual(dm.Edificios), 5) << "printing walks the table, the window must not follow it";
}

TEST_F(ImpresionesDeRegistros, LabelsGoToTheSelectedOwnersWithOrWithoutTheirCodeLine)
{
    TFormEdificios ventana;
    mostrar(ventana);
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    {
        // With no owner marked yet, the button must answer with a message; the block ends the
        // scripted answers before the previews below.
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(ventana.BtnImprimirEtiquetas, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("No hay propietarios seleccionados para generar etiquetas."));
    }

    // Registered before the click that opens the list, since the dialog has to be answered while
    // it is open. Item 0 is expected to be owner 5001, which the ETIQUETA check below confirms.
    AlAbrirse<TFormPropEtiquetasList>([](TFormPropEtiquetasList &lista) {
        lista.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
        QTest::mouseClick(lista.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(ventana.BtnSeleccionarEtiquetas, Qt::LeftButton);
    ASSERT_TRUE(dm.Propietarios->findKey({5001}));
    EXPECT_TRUE(dm.Propietarios->fieldByName(q("ETIQUETA"))->asBoolean());

    const QString conCodigo = TextoDeVistaPrevia([&] { QTest::mouseClick(ventana.BtnImprimirEtiquetas, Qt::LeftButton); });
    // The code line starts with the owner's code, so "5001 1" is present here and must vanish once
    // the box is checked, while the name stays in both prints.
    EXPECT_TRUE(conCodigo.contains(q("5001 1"))) << conCodigo.toStdString();
    EXPECT_TRUE(conCodigo.contains(q("Propietario 1")));
    EXPECT_FALSE(conCodigo.contains(q("Propietario 2"))) << "only the selected owners get a label";

    // The selection is stored in the owner's row, so the second print needs no new choice and
    // differs only by this box.
    ventana.CBSinCodigoYUnidad->setChecked(true);
    const QString sinCodigo = TextoDeVistaPrevia([&] { QTest::mouseClick(ventana.BtnImprimirEtiquetas, Qt::LeftButton); });
    EXPECT_FALSE(sinCodigo.contains(q("5001 1"))) << sinCodigo.toStdString();
    EXPECT_TRUE(sinCodigo.contains(q("Propietario 1")));
}

TEST_F(ImpresionesDeRegistros, TheOwnersSearchTakesTheWindowToTheFoundOwnersBuilding)
{
    TFormPropietarios ventana;
    mostrar(ventana);
    EXPECT_EQ(ventana.CBEdificio->currentText(), q("Consorcio de prueba"));
    AlAbrirse<TFormBuscarPropietario>([](TFormBuscarPropietario &busqueda) {
        // A lower-case fragment is enough: "pere" matches "Ana Pereyra", owner 7002 of building 7,
        // while the window is still on building 5.
        QTest::keyClicks(busqueda.EditBuscar, q("pere"));
        QTest::mouseClick(busqueda.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(ventana.BtnBuscar, Qt::LeftButton);
    EXPECT_EQ(ventana.CBEdificio->currentText(), q("Plaza"));
    // The search must move both the building box and the owners table, down to the found row and
    // not just to the first owner of "Plaza".
    EXPECT_EQ(actual(dm.Propietarios), 7002);
}

TEST_F(ImpresionesDeRegistros, EachOwnersListPrintsTheBuildingsOwnersUnderItsHeading)
{
    TFormPropietarios ventana;
    mostrar(ventana);
    ventana.EditTitulo->setText(q("ASAMBLEA DEL 12/12"));
    // The middle one of owners 5001 to 5003: a print that left the cursor on the first or the last
    // row would be noticed.
    ASSERT_TRUE(dm.Propietarios->findKey({5002}));
    const struct {
        QPushButton *boton;
        const char *propio; // what only this list prints
    } listas[] = {{ventana.BtnImprimirCoeficientes, "COEF6"},
                  {ventana.BtnImprimirTelefonos, "TELEFONO2"},
                  {ventana.BtnImprimirFirmasEnCuadros, "FIRMA y DNI"},
                  {ventana.BtnImprimirFirmas, "ASAMBLEA DEL 12/12"}};
    // All four lists are printed from the same window in turn, so each one must also leave the
    // building and the current owner as the next one expects them.
    for (const auto &lista : listas) {
        const QString texto = TextoDeVistaPrevia([&] { QTest::mouseClick(lista.boton, Qt::LeftButton); });
        EXPECT_TRUE(texto.contains(q(lista.propio))) << lista.propio << "\n" << texto.toStdString();
        EXPECT_TRUE(texto.contains(q("EDIFICIO: Consorcio de prueba"))) << lista.propio;
        // The last owner of the building, after the current 5002, shows that the list runs to its
        // end and does not stop at the selected row.
        EXPECT_TRUE(texto.contains(q("Propietario 3"))) << lista.propio;
        EXPECT_FALSE(texto.contains(q("Ana Pereyra"))) << "another building's owner in " << lista.propio;
        EXPECT_EQ(actual(dm.Propietarios), 5002) << lista.propio;
    }
}
