#include "tests/quor/accounting/ventanasperiodos/PeriodoDePrueba.h"

#include "platform/ui/DBEdit.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/estadocaja/TFormCajaEdificio.h"
#include "tests/support/VentanaActiva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Building 5 with its periods 1 ("Enero 2026") and 2 ("Febrero 2026").
class EstadoDeCaja : public PeriodoDePrueba
{
protected:
    void SetUp() override
    {
        PeriodoDePrueba::SetUp();
        agregar(*dm().Periodos, {{"Edificio", 5}, {"Periodo", 2}, {"Descripcion", q("Febrero 2026")}});
    }

    void abrir()
    {
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(EsperarVentanaActiva(&ventana));
        ventana.CBEdificio->setCurrentIndex(ventana.CBEdificio->findText(q("Consorcio de prueba")));
        ventana.CBEdificioChange();
    }

    void elegirPeriodo(const char *descripcion)
    {
        ventana.CBPeriodo->setCurrentIndex(ventana.CBPeriodo->findText(q(descripcion)));
        ventana.CBPeriodoChange();
    }

    ui::DBEdit *campo(const char *nombre) { return ventana.findChild<ui::DBEdit *>(q(nombre)); }

    QStringList mensajes(const std::function<void()> &hacer, QList<ui::Answer> respuestas = {})
    {
        ui::ScriptedAnswers r(std::move(respuestas));
        hacer();
        QStringList textos;
        for (const ui::Message &m : r.messages())
            textos << m.text;
        return textos;
    }

    TFormCajaEdificio ventana;
};

} // namespace

TEST_F(EstadoDeCaja, ThePeriodsStatementIsMadeOnceWithItsFirstAndLastDayAndOnlyTheLastPeriodCalculates)
{
    abrir();
    EXPECT_EQ(ventana.CBPeriodo->currentText(), q("Febrero 2026"));
    EXPECT_TRUE(ventana.BtnCalcular->isEnabled());
    EXPECT_EQ(valor("SELECT FECHA_SALD FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 2").toString(), q("2026-02-01"));
    EXPECT_EQ(valor("SELECT FECHA FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 2").toString(), q("2026-02-28"));
    elegirPeriodo("Enero 2026");
    EXPECT_FALSE(ventana.BtnCalcular->isEnabled());
    EXPECT_EQ(valor("SELECT FECHA FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 1").toString(), q("2026-01-31"));
    elegirPeriodo("Febrero 2026");
    elegirPeriodo("Enero 2026");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Caja_ed").toInt(), 2);
}

TEST_F(EstadoDeCaja, TheButtonBesideTheBalanceTakesTheExpensesFromTheIncomes)
{
    abrir();
    const std::pair<const char *, const char *> tecleado[] = {
        {"SALDO_IN", "1000"}, {"EXPENSA_IN", "500"}, {"INTERES_IN", "20"}, {"GASTOS_OUT", "700"}};
    for (const auto &[nombre, texto] : tecleado) {
        ui::DBEdit *edit = campo(nombre);
        ASSERT_NE(edit, nullptr) << nombre;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, q(texto));
    }
    ventana.BtnSaldo->click();
    ventana.BtnGuardar1->click();
    EXPECT_DOUBLE_EQ(valor("SELECT SALDO FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 2").toDouble(), 820);
    ui::DBEdit *saldo = campo("SALDO");
    EXPECT_EQ(saldo->text(), q("820.00"));
    EXPECT_LE(saldo->fontMetrics().horizontalAdvance(q("-999,999,999.99")), saldo->width());
}

TEST_F(EstadoDeCaja, TheBalancesTabAddsTheBuildingAndTheBanksApart)
{
    agregar(*dm().Resumen, {{"Edificio", 5}, {"Periodo", 2}, {"Cuenta", 0}, {"Subcuenta", 3}, {"Total", 5000}});
    agregar(*dm().Resumen, {{"Edificio", 5}, {"Periodo", 2}, {"Cuenta", 1000}, {"Subcuenta", 3}, {"Total", -3000}});
    agregar(*dm().Resumen, {{"Edificio", 5}, {"Periodo", 2}, {"Cuenta", 1000}, {"Subcuenta", 4}, {"Total", 2000}});
    abrir();
    ventana.PageControl1->setCurrentWidget(ventana.TabSaldos);
    EXPECT_EQ(ventana.LabelTotalEdificio->text(), q("2,000.00"));
    EXPECT_EQ(ventana.LabelTotalBancos->text(), q("3,000.00"));
    EXPECT_EQ(ventana.LabelTotal->text(), q("5,000.00"));
    EXPECT_EQ(ventana.GridResumen->rowCountShown(), 2); // the building's total is left out
    ventana.CheckSoloTotales->click();
    EXPECT_FALSE(ventana.BtnRecalcular->isEnabled());
    EXPECT_EQ(ventana.GridResumen->rowCountShown(), 2);
    sinCortes(*ventana.GridResumen);
}

TEST_F(EstadoDeCaja, RecalculatingWantsEveryAccountAndSomeMovements)
{
    agregar(*dm().Resumen, {{"Edificio", 5}, {"Periodo", 2}, {"Cuenta", 0}, {"Subcuenta", 3}, {"Total", 10}});
    abrir();
    ventana.PageControl1->setCurrentWidget(ventana.TabSaldos);
    ventana.CBCuenta->setCurrentIndex(1);
    ventana.CBCuentaChange();
    EXPECT_EQ(mensajes([this] { ventana.BtnRecalcular->click(); }),
              QStringList{q("Deben estar seleccionadas \"Todas las cuentas\" para poder recalcular los saldos.")});
    ventana.CBCuenta->setCurrentIndex(0);
    ventana.CBCuentaChange();
    EXPECT_EQ(mensajes([this] { ventana.BtnRecalcular->click(); }),
              QStringList{q("No se registraron movimientos en este período.")});
    EXPECT_DOUBLE_EQ(valor("SELECT Total FROM Resumen WHERE Edificio = 5 AND Periodo = 2").toDouble(), 10);

    movimiento(QDate(2026, 2, 3), q("Cobro"), 0, 300, {{"Periodo", 2}});
    EXPECT_TRUE(mensajes([this] { ventana.BtnRecalcular->click(); }).isEmpty());
    EXPECT_DOUBLE_EQ(valor("SELECT Total FROM Resumen WHERE Edificio = 5 AND Periodo = 2 AND Subcuenta = 3").toDouble(), 300);
    EXPECT_EQ(ventana.LabelTotalEdificio->text(), q("300.00"));
}

TEST_F(EstadoDeCaja, WithoutItsRubrosTheStatementStillOpensOnTheFirstBuildingAndHidingClearsEveryFilter)
{
    abrir();
    ventana.hide();
    for (db::Table *tabla : {dm().Periodos, dm().Movimientos, dm().Caja, dm().Caja_Ed, dm().Accounts, dm().Resumen})
        EXPECT_FALSE(tabla->isFiltered()) << tabla->tableName().toStdString();
    EXPECT_EQ(dm().Movimientos->indexName(), QString());

    borrarRubro(15);
    borrarRubro(3);
    EXPECT_EQ(mensajes([this] { ventana.show(); }),
              QStringList{q("Falta la definición de la cuenta \"TOTAL CUENTA\".\rFalta la definición de la cuenta \"OTROS "
                            "EGRESOS\".")});
    // Reported, and yet the statement opens on the first building and its last period; only the
    // summary, which writes its rows under the missing rubro, refuses.
    EXPECT_EQ(ventana.CBEdificio->currentText(), q("Consorcio de prueba"));
    EXPECT_EQ(ventana.CBPeriodo->currentText(), q("Febrero 2026"));
    ventana.PageControl1->setCurrentWidget(ventana.TabSaldos);
    EXPECT_EQ(mensajes([this] { ventana.BtnRecalcular->click(); }),
              QStringList{q("Falta la definición de la cuenta \"TOTAL CUENTA\".")});
}

// As the user finds it after a closing: the building and its period in the title, every amount
// as currency, the largest whole in its box.
TEST_F(EstadoDeCaja, ItOpensOnTheFirstBuildingsLastPeriodWithItsAmountsAsCurrency)
{
    agregar(*dm().Caja_Ed, {{"EDIFICIO", 5}, {"PERIODO", 2}, {"SALDO_IN", 1234567.89}, {"EXPENSA_IN", 0},
                            {"GASTOS_OUT", 109759.17}});
    borrarRubro(15);
    EXPECT_EQ(mensajes([this] { ventana.show(); }),
              QStringList{q("Falta la definición de la cuenta \"OTROS EGRESOS\".")});
    EXPECT_EQ(ventana.CBEdificio->currentText(), q("Consorcio de prueba"));
    EXPECT_EQ(ventana.CBPeriodo->currentText(), q("Febrero 2026"));
    const std::pair<const char *, const char *> vistos[] = {{"SALDO_IN", "1,234,567.89"}, {"EXPENSA_IN", "0.00"},
                                                            {"GASTOS_OUT", "109,759.17"}, {"TotalIngresos", "1,234,567.89"},
                                                            {"TotalEgresos", "109,759.17"}, {"SALDO", ""}};
    for (const auto &[nombre, texto] : vistos) {
        ui::DBEdit *edit = campo(nombre);
        ASSERT_NE(edit, nullptr) << nombre;
        EXPECT_EQ(edit->text(), q(texto)) << nombre;
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()) + 8, edit->width()) << nombre;
    }
}
