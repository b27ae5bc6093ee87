/*
 * Runs the lawsuit list and its entry dialog against a test data folder: adding, deleting,
 * refusing a negative amount and trying again after a failed save. Both windows are reached
 * through the globals FormJuicios and FormJuiciosABM, which each test creates, deletes and sets
 * back to null. The add button does not return until the dialog closes, so each test queues the
 * clerk's actions on a zero timer first and checks the table and the messages afterwards.
 */
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/juicios/EstadosJuicios.h"
#include "quor/registers/juicios/TFormJuicios.h"
#include "quor/registers/juicios/TFormJuiciosABM.h"
#include "platform/db/Abort.h"
#include "platform/db/Table.h"
#include "platform/ui/AmountEdit.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/VentanaActiva.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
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

    // The lambda has to be queued before the click: it runs in the event loop of the open dialog,
    // and its own click on BtnAceptar closes that dialog so that SpeedButton1->click() can return.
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
    // The 125000.5 entered in the dialog shows with a thousands comma and two decimals, both in
    // the label and in column 6 of the grid.
    EXPECT_EQ(ventana->LabelMonto->text(), QStringLiteral("125,000.50"));
    EXPECT_EQ(ventana->DBGrid1->cellText(0, 6), QStringLiteral("125,000.50"));

    {
        // The Yes is prepared beforehand, since the question comes up inside the click on the
        // delete button.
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
    // The six defaults keep their places and the state typed by hand goes to the end.
    ASSERT_EQ(estados.size(), 7);
    EXPECT_EQ(estados.first(), QStringLiteral("Iniciado "));
    EXPECT_EQ(estados.last(), QStringLiteral("Iniciado"));
}

// The amount claimed in a lawsuit is never below zero: "Aceptar" on a negative one is told,
// the dialog stays with the text, and nothing is stored.
TEST(TFormJuicios, UnMontoNegativoSeRechazaYNoSeGuarda)
{
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    FormJuiciosABM = new TFormJuiciosABM;
    auto *ventana = FormJuicios = new TFormJuicios;
    ventana->show();
    ui::ScriptedAnswers respuestas;
    bool seQuedo = false;
    QTimer::singleShot(0, [&] {
        TFormJuiciosABM *d = FormJuiciosABM;
        d->activateWindow();
        // Key presses need the dialog active and the field focused, so the wait comes before the
        // typing.
        EXPECT_TRUE(EsperarVentanaActiva(d));
        d->EditCaratula->setText(QStringLiteral("Consorcio c/ Gómez"));
        d->EditMonto->setFocus();
        // With everything selected, the typed text replaces the amount already in the field.
        d->EditMonto->selectAll();
        QTest::keyClicks(d->EditMonto, QStringLiteral("-150,000.50"));
        QTest::mouseClick(d->BtnAceptar, Qt::LeftButton);
        // Noted while the dialog is still open, as reject() hides it before the outer click
        // returns.
        seQuedo = d->isVisible() && d->EditMonto->text() == QStringLiteral("-150,000.50");
        // The clerk mends the amount, then gives up.
        d->EditMonto->setValue(0);
        d->reject();
    });
    ventana->SpeedButton1->click();
    QStringList textos;
    for (const ui::Message &m : respuestas.messages())
        textos << m.text;
    // Comparing the whole list also shows that the clerk got this one message and no other.
    EXPECT_EQ(textos, QStringList{QStringLiteral("Monto: '-150,000.50': el valor no puede ser negativo.")});
    EXPECT_TRUE(seQuedo);
    EXPECT_EQ(carpeta.dm().Juicios->recordCount(), 0);
    ventana->close();
    delete ventana;
    delete FormJuiciosABM;
    FormJuicios = nullptr;
    FormJuiciosABM = nullptr;
}

// A lawsuit the data folder would not store keeps its dialog with what was typed: the clerk is
// told, tries again once the folder takes it, and nothing is typed twice.
TEST(TFormJuicios, UnJuicioQueNoSeGrabaDejaElDialogoConLoEscrito)
{
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    FormJuiciosABM = new TFormJuiciosABM;
    auto *ventana = FormJuicios = new TFormJuicios;
    ventana->show();
    db::Table &juicios = *carpeta.dm().Juicios;
    // The Abort thrown before the post imitates a folder that refuses the record; its text has to
    // reach the message shown to the clerk.
    juicios.events.beforePost = [](db::Table &) { throw db::Abort{QStringLiteral("disco lleno")}; };
    ui::ScriptedAnswers respuestas;
    bool seQuedo = false;
    QTimer::singleShot(0, [&] {
        TFormJuiciosABM *d = FormJuiciosABM;
        d->EditCaratula->setText(QStringLiteral("Consorcio c/ Gómez"));
        d->EditMonto->setValue(1500);
        QTest::mouseClick(d->BtnAceptar, Qt::LeftButton);
        seQuedo = d->isVisible() && d->EditCaratula->text() == QStringLiteral("Consorcio c/ Gómez");
        // Without the hook the second click can store the record, and no field is filled in again
        // before it.
        juicios.events.beforePost = nullptr;
        QTest::mouseClick(d->BtnAceptar, Qt::LeftButton);
    });
    ventana->SpeedButton1->click();
    EXPECT_TRUE(seQuedo);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(respuestas.last().text.contains(QStringLiteral("disco lleno"))) << respuestas.last().text.toStdString();
    EXPECT_FALSE(FormJuiciosABM->isVisible());
    juicios.refresh();
    // A count of 1 after two attempts shows that the failed one left no row behind.
    ASSERT_EQ(juicios.recordCount(), 1);
    EXPECT_EQ(juicios.fieldByName(QStringLiteral("CARATULA"))->asString(), QStringLiteral("Consorcio c/ Gómez"));
    ventana->close();
    delete ventana;
    delete FormJuiciosABM;
    FormJuicios = nullptr;
    FormJuiciosABM = nullptr;
}
