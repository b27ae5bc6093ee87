#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/juicios/EstadosJuicios.h"
#include "quor/registers/juicios/TFormJuicios.h"
#include "quor/registers/juicios/TFormJuiciosABM.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

TEST(TFormJuicios, SeAgreganYBorranJuiciosDelEdificioYElEstadoNuevoLlegaAlArchivo)
{
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    FormJuiciosABM = new TFormJuiciosABM;
    auto *ventana = FormJuicios = new TFormJuicios;
    ventana->show();
    EXPECT_EQ(ventana->CBEdificios->currentText(), QStringLiteral("Consorcio de prueba"));
    EXPECT_TRUE(ventana->PanelSinRegistros->isVisible());

    QTimer::singleShot(0, [] {
        EXPECT_EQ(FormJuiciosABM->LabelABM->text(), QStringLiteral("Agregar nuevo registro"));
        EXPECT_EQ(FormJuiciosABM->CBEstado->count(), 6);
        FormJuiciosABM->EditCaratula->setText(QStringLiteral("Consorcio c/ Pérez s/ cobro de expensas"));
        FormJuiciosABM->CBEstado->setEditText(QStringLiteral("Iniciado"));
        FormJuiciosABM->EditMonto->setValue(125000.5);
        FormJuiciosABM->BtnAceptar->click();
    });
    ventana->SpeedButton1->click();
    db::Table *juicios = carpeta.dm().Juicios;
    ASSERT_EQ(juicios->recordCount(), 1);
    EXPECT_EQ(juicios->fieldByName(QStringLiteral("CONSORCIO"))->asInteger(), 5);
    EXPECT_EQ(juicios->fieldByName(QStringLiteral("ESTADO"))->asString(), QStringLiteral("Iniciado"));
    EXPECT_FALSE(ventana->PanelSinRegistros->isVisible());
    EXPECT_EQ(ventana->LabelMonto->text(), QStringLiteral("125,000.50"));
    EXPECT_EQ(ventana->DBGrid1->cellText(0, 6), QStringLiteral("125,000.50"));

    {
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        ventana->SpeedButton3->click();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_TRUE(respuestas.last().text.endsWith(QStringLiteral("Consorcio c/ Pérez s/ cobro de expensas")));
    }
    EXPECT_EQ(juicios->recordCount(), 0);
    EXPECT_TRUE(ventana->PanelSinRegistros->isVisible());

    ventana->close();
    delete ventana;
    delete FormJuiciosABM;
    FormJuicios = nullptr;
    FormJuiciosABM = nullptr;
    // "Iniciado" without its blank is a state of its own, kept for the next run.
    const QStringList estados = EstadosJuicios::Leer(EstadosJuicios::Archivo(DirDatos));
    ASSERT_EQ(estados.size(), 7);
    EXPECT_EQ(estados.first(), QStringLiteral("Iniciado "));
    EXPECT_EQ(estados.last(), QStringLiteral("Iniciado"));
}
