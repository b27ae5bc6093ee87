/*
 * Drives the window over one building with two monthly sheets, from the first listing to the
 * written spreadsheet. The tables are filled first, then the clock is fixed, the window is given
 * its building and shown, and the buttons are clicked in turn. The steps build on each other: the
 * final export relies on the widened date range and the ticked rows left by the clicks before it.
 */
#include "quor/registers/impositiva/TFormRG3369.h"

#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

TEST(VentanaRG3369, APeriodListsItsMonthsSheetsAndTheSpreadsheetIsWritten)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TDM1 &dm = carpeta.dm();
    // FECHA, five days before VENCE, stays in the same month (10 January and 5 February), so each
    // sheet belongs to one month by either date.
    for (const auto &[planilla, vence] : {std::pair{1, QDate(2026, 1, 15)}, std::pair{2, QDate(2026, 2, 10)}}) {
        dm.CtaEdificio->append();
        dm.CtaEdificio->fieldByName(QStringLiteral("EDIFICIO"))->setValue(5);
        dm.CtaEdificio->fieldByName(QStringLiteral("PLANILLA"))->setValue(planilla);
        dm.CtaEdificio->fieldByName(QStringLiteral("CUENTA"))->setValue(0);
        dm.CtaEdificio->fieldByName(QStringLiteral("DESCRIPCIO"))->setValue(planilla == 1 ? QStringLiteral("Enero 2026") : QStringLiteral("Febrero 2026"));
        dm.CtaEdificio->fieldByName(QStringLiteral("NOMBRE"))->setValue(QStringLiteral("Expensas comunes"));
        dm.CtaEdificio->fieldByName(QStringLiteral("FECHA"))->setValue(vence.addDays(-5));
        dm.CtaEdificio->fieldByName(QStringLiteral("VENCE"))->setValue(vence);
        ASSERT_TRUE(dm.CtaEdificio->post());
    }
    // Only sheet 1 gets an owner's row, which leaves the February column of the spreadsheet empty.
    dm.Liquidacion->append();
    for (const auto &[campo, valor] : {std::pair{"EDIFICIO", QVariant(5)}, std::pair{"NUMERO", QVariant(1)},
                                       std::pair{"TIPOCUENTA", QVariant(0)}, std::pair{"PROPIETARI", QVariant(5001)},
                                       std::pair{"UNIDAD", QVariant(QStringLiteral("1"))}, std::pair{"TOTAL_EXPE", QVariant(1234.5)}})
        dm.Liquidacion->fieldByName(QString::fromLatin1(campo))->setValue(valor);
    ASSERT_TRUE(dm.Liquidacion->post());

    const sys::Clock::Override hoy(QDate(2026, 3, 1));
    TFormRG3369 ventana(dm);
    ventana.Edificio = 5;
    ventana.NombreEdificio = QStringLiteral("Consorcio: prueba");
    QTemporaryDir destino;
    ventana.ElegirCarpeta = [&] { return destino.path(); };
    ventana.show();
    EXPECT_EQ(ventana.CBPeriodo->currentText(), QStringLiteral("Enero 2026"));
    EXPECT_EQ(ventana.Desde->date(), QDate(2026, 1, 1));
    EXPECT_EQ(ventana.Hasta->date(), QDate(2026, 1, 31));
    ASSERT_EQ(ventana.ListView1->topLevelItemCount(), 1);
    EXPECT_TRUE(ventana.btnExportarTXT->isEnabled());
    EXPECT_FALSE(ventana.btnExportar->isEnabled());

    {
        ui::ScriptedAnswers respuestas;
        ventana.btnExportarTXT->click();
        EXPECT_EQ(respuestas.last().text, QStringLiteral("No hay períodos seleccionados para informar."));
    }
    ventana.Desde->setDate(QDate(2026, 1, 1));
    ventana.Hasta->setDate(QDate(2026, 2, 28));
    // click() does nothing on a disabled button, so the btnExportar click further down also relies
    // on these steps having enabled it.
    ventana.BitBtn1->click();
    ASSERT_EQ(ventana.ListView1->topLevelItemCount(), 2);
    ventana.CheckBox1->click();
    EXPECT_EQ(ventana.ListView1->topLevelItem(1)->checkState(0), Qt::Checked);
    ui::ScriptedAnswers respuestas;
    ventana.btnExportar->click();
    EXPECT_EQ(respuestas.last().text, QStringLiteral("Listo."));
    // The colon of the building's name is left out of the file name.
    QFile hoja(destino.filePath(QStringLiteral("Consorcio prueba.xls")));
    ASSERT_TRUE(hoja.open(QIODevice::ReadOnly));
    // Cells are split by tabs, 1234.5 is written with a decimal comma and ó is the single byte F3.
    // The literal is cut after that byte because the hex escape would otherwise swallow the d that
    // follows.
    EXPECT_EQ(hoja.readAll(), QByteArray("C\xf3" "digo\tUnidad\tNombre\tEnero 2026\tFebrero 2026\r\n5001\t1\t\t1234,5\t\r\n"));
}
