/*
 * Exercises three windows that create charges for owners: posting fixed expenses to current
 * accounts, editing the list of fixed amounts, and entering periods from the past. The fixture
 * leaves the owners table filtered to building 5, with three owners, and each test then works
 * through widgets and reads the result back with SQL. Messages are caught by ScriptedAnswers
 * objects, which also supply the replies to questions. One test needs a database server, since it
 * depends on a second session holding a table.
 */
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/liquidation/ventanascargos/TFormExpensasViejas.h"
#include "quor/liquidation/ventanascargos/TFormGastosFijosProp.h"
#include "quor/liquidation/ventanascargos/TFormListadoGastosFijos.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/quor/liquidation/PlanillaDePrueba.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

class VentanasDeCargos : public PlanillaDePrueba
{
protected:
    VentanasDeCargos()
    {
        // The filter text, its activation and the move to the first row go in this order, so the
        // current owner is one of building 5 when a window opens.
        EXPECT_TRUE(dm.Propietarios->setFilter(q("Edificio = 5")));
        EXPECT_TRUE(dm.Propietarios->setFiltered(true));
        EXPECT_TRUE(dm.Propietarios->first());
    }
    QVariant valor(const QString &sql) { return *dm.Database1->scalar(sql); }
};

// Only owner 5001 has a fixed amount, so one charge is expected. The balance kept in the new row
// is the previous 100 plus the fixed 20, that is 120.
TEST_F(VentanasDeCargos, ImputarGastosFijosDejaLosCargosEnLasCuentasCorrientes)
{
    carpeta.agregarEdificio(6, q("@Oculto"), 1);
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE Propieta SET GASTO1 = 'Cochera', MONTOFIJO1 = 20 WHERE COD = 5001")));
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE Saldos SET SALDO_G = 100 WHERE PROPIETARI = 5001")));
    TFormGastosFijosProp v;
    v.show();
    EXPECT_EQ(v.CBEdificio->count(), 1); // "@Oculto" is never offered
    EXPECT_EQ(v.CBEdificio->currentText(), q("Consorcio de prueba"));
    ASSERT_EQ(v.CBCuentas->currentText(), q("Expensas comunes"));
    EXPECT_EQ(v.DBGrid1->rowCountShown(), 3);
    EXPECT_EQ(v.DP1->date(), QDate::currentDate());
    // A date other than today's default proves that the charge takes the date chosen in the
    // window.
    v.DP1->setDate(QDate(2026, 4, 1));

    ui::ScriptedAnswers respuestas;
    v.SpeedButton1->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Se ingresó un gasto a la cuenta corriente de un propietario."));
    EXPECT_EQ(valor(q("SELECT GASTOS_S FROM CtaCte WHERE PROPIETARI = 5001")).toDouble(), 120);
    EXPECT_EQ(valor(q("SELECT FECHA FROM CtaCte")).toString(), q("2026-04-01"));
    v.close();
    // The fixture switched this filter on, so closing the window must have switched it off.
    EXPECT_FALSE(dm.Propietarios->isFiltered());
}

TEST_F(VentanasDeCargos, ElListadoPegaImportesYLosGrabaConDescripcionesYRubros)
{
    Agregar(dm.Rubros, {{q("CODIGO"), 4}, {q("DESCRIPCION"), q("Expensas")}});
    TFormListadoGastosFijos v;
    v.show();
    // "EXPENSAS" (rubro 3) is reserved; "Expensas" is not.
    QStringList ofrecidos;
    for (int i = 0; i < v.CB[0]->count(); ++i)
        ofrecidos << v.CB[0]->itemText(i);
    EXPECT_EQ(ofrecidos, (QStringList{q("ADMINISTRACION"), q("MANTENIMIENTO"), q("Expensas")}));
    ASSERT_EQ(v.LV1->topLevelItemCount(), 3);
    EXPECT_EQ(v.LV1->topLevelItem(0)->text(3), q("0.00"));

    // The pasted text has one line per owner and a tab between the two amounts. It uses a decimal
    // comma and a thousands point: "10,50" becomes 10.50 and "1.234,56" becomes 1234.56. The empty
    // second cell and the owner with no line are part of the case; the third owner stays at 0.00.
    QApplication::clipboard()->setText(q("10,50\t20\r\n1.234,56\t\r\n"));
    v.Pegar1->trigger();
    EXPECT_EQ(v.LV1->topLevelItem(0)->text(3), q("10.50"));
    EXPECT_EQ(v.LV1->topLevelItem(0)->text(4), q("20"));
    EXPECT_EQ(v.LV1->topLevelItem(1)->text(3), q("1234.56"));
    EXPECT_EQ(v.LV1->topLevelItem(2)->text(3), q("0.00"));

    // Index 1 is MANTENIMIENTO, stored as rubro 2. Description and rubro belong to the whole
    // column, so all three owners receive them, even the one whose amount is 0.
    v.CB[0]->setCurrentIndex(1);
    v.EditDesc[0]->setText(q("Cochera"));
    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    v.BtnAceptar->click();
    EXPECT_EQ(respuestas.last().text, q("Terminado!"));
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(valor(q("SELECT MONTOFIJO1 FROM Propieta WHERE COD = 5002")).toDouble(), 1234.56);
    EXPECT_EQ(valor(q("SELECT MONTOFIJO2 FROM Propieta WHERE COD = 5001")).toDouble(), 20);
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM Propieta WHERE GASTO1 = 'Cochera' AND RUBRO1 = 2")).toInt(), 3);

    // "Limpiar" then "Aceptar" leaves every amount at 0.
    v.show();
    v.SpeedButton2->click();
    ui::ScriptedAnswers otra({ui::Answer::Yes});
    v.BtnAceptar->click();
    // Both columns are added over the whole building, so one amount left behind in either would
    // make the sum differ from 0.
    EXPECT_EQ(valor(q("SELECT SUM(MONTOFIJO1 + MONTOFIJO2) FROM Propieta WHERE EDIFICIO = 5")).toDouble(), 0);
}

// The rubros offered for the fixed charges, not read while another session held their table, are
// read again by themselves once it lets the table go, and "Aceptar" comes on then; the amounts and
// the description typed meanwhile stay.
TEST_F(VentanasDeCargos, LosRubrosQueNoSePudieronLeerSeLeenSolosYLoTipeadoQueda)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's table can be held by another session";
    // A short wait makes the read of the held table fail soon, well inside the 20 seconds allowed
    // below.
    dm.Database1->setBusyTimeout(500);
    ServerSide otra(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    // Declared before the window, so that the message about the failed read is already being
    // captured when it arrives.
    ui::ScriptedAnswers respuestas;
    otra.holdTable("rubros", 120);
    TFormListadoGastosFijos v;
    v.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !respuestas.messages().isEmpty(); }, 20000)) << "the read that failed was not told";
    EXPECT_EQ(v.CB[0]->count(), 0);
    EXPECT_FALSE(v.BtnAceptar->isEnabled());
    ASSERT_EQ(v.LV1->topLevelItemCount(), 3);
    // One amount and one description are entered while the rubros are still missing. A reread that
    // rebuilt the list or cleared the fields would lose them.
    v.LV1->topLevelItem(1)->setText(3, q("55.00"));
    v.EditDesc[0]->setText(q("Cochera"));

    otra.letTableGo();
    // Nothing is clicked between the release and this wait, so the two rubros can only come from
    // the window's own retry.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.CB[0]->count() == 2; }, 30000)) << v.CB[0]->count() << " rubros";
    EXPECT_TRUE(v.BtnAceptar->isEnabled());
    ASSERT_EQ(v.LV1->topLevelItemCount(), 3);
    EXPECT_EQ(v.LV1->topLevelItem(1)->text(3), q("55.00"));
    EXPECT_EQ(v.LV1->topLevelItem(2)->text(3), q("0.00"));
    EXPECT_EQ(v.EditDesc[0]->text(), q("Cochera"));
}

// Monthly periods keep the day of the start date: 15/01, 15/02 and 15/03 fit before 10/04, while
// 15/04 falls after it, so three rows are listed.
TEST_F(VentanasDeCargos, PeriodosAnterioresSeListanYEntranALaCuentaCorriente)
{
    TFormExpensasViejas v;
    v.show();
    v.DTPInicio->setDate(QDate(2026, 1, 15));
    v.DTPFin->setDate(QDate(2026, 4, 10));
    v.CBFrecuencia->setCurrentText(q("Mensual"));
    {
        // The inner scope ends this capture before the next ScriptedAnswers is created for the
        // final confirmation.
        ui::ScriptedAnswers respuestas;
        v.EditImporte->setText(q("0"));
        v.SpeedButton3->click();
        EXPECT_EQ(respuestas.last().text, q("Verifique el importe."));
        EXPECT_EQ(v.ListView1->topLevelItemCount(), 0);
    }
    v.EditImporte->setText(q("1500.50"));
    v.SpeedButton3->click();
    ASSERT_EQ(v.ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(v.ListView1->topLevelItem(2)->text(0), q("15/03/2026"));
    EXPECT_EQ(v.ListView1->topLevelItem(2)->text(1), q("Expensas 03/2026"));
    // Removing the January row leaves February and March. That is why two entries are posted below
    // and the lowest concept is "Expensas 02/2026".
    v.ListView1->setCurrentItem(v.ListView1->topLevelItem(0));
    v.SpeedButton2->click();
    ASSERT_EQ(v.ListView1->topLevelItemCount(), 2);

    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    v.BtnAceptar->click();
    EXPECT_TRUE(respuestas.last().text.startsWith(q("Esta operación ingresará los registros creados a la  cuenta corriente de: \r")));
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM CtaCte WHERE PROPIETARI = 5001 AND EXPENSA_D = 1500.5")).toInt(), 2);
    EXPECT_EQ(valor(q("SELECT MIN(CONCEPTO) FROM CtaCte")).toString(), q("Expensas 02/2026"));
}

// The amount is read as the program writes amounts, or refused by name: never in exponent form,
// never as infinity, never a hundred times larger or with a third decimal nobody sees.
TEST_F(VentanasDeCargos, ElImporteDeLosPeriodosAnterioresEsElTecleado)
{
    TFormExpensasViejas v;
    v.show();
    v.DTPInicio->setDate(QDate(2026, 1, 15));
    v.DTPFin->setDate(QDate(2026, 3, 10));
    v.CBFrecuencia->setCurrentText(q("Mensual"));
    // Each pair is a typed text and the exact message expected. In "1500,50" and "0,500" the comma
    // cannot be a thousands separator, so the message suggests the point; "12.345" is a number but
    // has three decimals. No row may be added in any of these cases.
    const struct {
        const char *tecleado, *mensaje;
    } rechazados[] = {
        {"1e3", "'1e3' no es un valor numérico válido."},
        {"inf", "'inf' no es un valor numérico válido."},
        {"abc", "'abc' no es un valor numérico válido."},
        {"1500,50", "'1500,50': el separador decimal es el punto (1500.50)."},
        {"0,500", "'0,500': el separador decimal es el punto (0.500)."},
        {"12.345", "'12.345': un importe lleva como máximo 2 decimales."},
    };
    for (const auto &caso : rechazados) {
        ui::ScriptedAnswers respuestas;
        v.EditImporte->setText(q(caso.tecleado));
        v.SpeedButton3->click();
        // A fresh ScriptedAnswers per case lets the count of 1 prove that this text alone caused a
        // message.
        ASSERT_EQ(respuestas.messages().size(), 1) << caso.tecleado;
        EXPECT_EQ(respuestas.last().text, q(caso.mensaje));
        EXPECT_EQ(v.ListView1->topLevelItemCount(), 0);
    }
    // Here the comma groups thousands correctly, so 1,500.00 is read as 1500. The periods are
    // 15/01 and 15/02, and two entries of 1500 add up to 3000.
    v.EditImporte->setText(q("1,500.00"));
    v.SpeedButton3->click();
    ASSERT_EQ(v.ListView1->topLevelItemCount(), 2);
    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    v.BtnAceptar->click();
    EXPECT_EQ(valor(q("SELECT COUNT(*) || '|' || SUM(EXPENSA_D) FROM CtaCte WHERE PROPIETARI = 5001")).toString(),
              q("2|3000.0"));
}

} // namespace
