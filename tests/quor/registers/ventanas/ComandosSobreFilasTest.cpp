#include "quor/registers/ventanas/TFormEdificios.h"
#include "quor/registers/ventanas/TFormPropietarios.h"

#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/VentanaActiva.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The buttons of `ventana` named `nombres` that are enabled.
QStringList Habilitados(const QWidget &ventana, const QStringList &nombres)
{
    QStringList habilitados;
    for (const QString &nombre : nombres)
        if (const auto *boton = ventana.findChild<QPushButton *>(nombre); boton && boton->isEnabled())
            habilitados << nombre;
    return habilitados;
}

void MostrarActiva(QWidget &ventana)
{
    ventana.show();
    ventana.activateWindow();
    EXPECT_TRUE(EsperarVentanaActiva(&ventana));
}

const QStringList SobreUnaFila{q("BtnBorrar"), q("BtnEditar"), q("BtnImprimir"), q("BtnExportar")};

} // namespace

// "Consorcios" with no building offers nothing to delete, edit, print or export (clicking the
// disabled "Borrar" asks nothing); the first building brings the commands, deleting it takes
// them away again.
TEST(ComandosSobreFilas, ConsorciosSinEdificiosNoOfreceLoQueActuaSobreUnEdificio)
{
    CarpetaDePrueba carpeta;
    TFormEdificios ventana;
    MostrarActiva(ventana);
    EXPECT_EQ(Habilitados(ventana, SobreUnaFila), QStringList());
    EXPECT_TRUE(ventana.BtnAgregar->isEnabled());
    QTest::mouseClick(ventana.BtnBorrar, Qt::LeftButton); // an unanswered question fails the test

    carpeta.agregarEdificio(5, q("Torre"), 0);
    EXPECT_EQ(Habilitados(ventana, SobreUnaFila), SobreUnaFila);

    ui::ScriptedAnswers si({ui::Answer::Yes});
    QTest::mouseClick(ventana.BtnBorrar, Qt::LeftButton);
    ASSERT_TRUE(carpeta.dm().Edificios->isEmpty());
    EXPECT_EQ(Habilitados(ventana, SobreUnaFila), QStringList());
    ventana.hide();
}

// The owners of the chosen building: a building without owners offers neither "Borrar" nor
// "Editar"; choosing one with owners offers both.
TEST(ComandosSobreFilas, PropietariosDeUnEdificioSinUnidadesNoOfreceBorrarNiEditar)
{
    CarpetaDePrueba carpeta;
    carpeta.agregarEdificio(5, q("Sin unidades"), 0);
    carpeta.agregarEdificio(6, q("Con unidades"), 2);
    TFormPropietarios ventana;
    MostrarActiva(ventana);
    const struct {
        const char *edificio;
        QStringList habilitados;
    } casos[] = {
        {"Sin unidades", {}},
        {"Con unidades", {q("BtnBorrar"), q("BtnEditar")}},
        {"Sin unidades", {}},
    };
    for (const auto &caso : casos) {
        const int indice = ventana.CBEdificio->findText(q(caso.edificio), Qt::MatchContains);
        ASSERT_GE(indice, 0) << caso.edificio;
        ventana.CBEdificio->setCurrentIndex(indice);
        emit ventana.CBEdificio->activated(indice); // as the user's choice in the list
        EXPECT_EQ(Habilitados(ventana, SobreUnaFila), caso.habilitados) << caso.edificio;
    }
    QTest::mouseClick(ventana.BtnBorrar, Qt::LeftButton);
    ventana.hide();
}
