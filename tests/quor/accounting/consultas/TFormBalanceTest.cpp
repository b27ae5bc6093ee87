/*
 * Drives the balance window over a small ledger and reads back the text of the report preview it
 * opens. The fixture posts seven movements, four of which belong in the balance of building 5,
 * period 1, and shows the window with that building and the year 2026 chosen. Each test then
 * changes some controls or data, presses BtnVer and checks the printed text or the message box.
 * Two of them also check that the shared Movimientos table is left unfiltered.
 */
#include "LibroDePrueba.h"

#include "platform/report/preview/PreviewWindow.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/consultas/TFormBalance.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/TextoDeVistaPrevia.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

class Balance : public LibroDePrueba
{
protected:
    void SetUp() override
    {
        LibroDePrueba::SetUp();
        agregar(*dm().Periodos, {{"Edificio", 5}, {"Periodo", 2}, {"Descripcion", q("Febrero 2026")}});
        // The transport and the opening balance are dated in December 2025, before the range set
        // below, so rubros 2 and 8 with period 1 must bring them in. Three rows must stay out for
        // one reason each: 1 February lies inside the range but in period 2, 5 November lies
        // outside it, and the tower's row belongs to building 6.
        movimiento(QDate(2025, 12, 31), q("Transporte del periodo"), 0, 400, {{"Subcuenta", 2}, {"Cerrada", true}});
        movimiento(QDate(2025, 12, 30), q("Saldo de apertura"), 0, 90, {{"Subcuenta", 8}, {"Cuenta", 1}});
        movimiento(QDate(2026, 1, 15), q("Cobro de enero"), 0, 1000);
        movimiento(QDate(2026, 1, 20), q("Arreglo de bomba"), 250, 0, {{"Subcuenta", 20}});
        movimiento(QDate(2026, 2, 1), q("Transporte de febrero"), 0, 750, {{"Subcuenta", 2}, {"Periodo", 2}});
        movimiento(QDate(2025, 11, 5), q("Cobro de noviembre"), 0, 300);
        movimiento(QDate(2026, 1, 15), q("Cobro de la torre"), 0, 999, {{"Edificio", 6}});
        ventana.show();
        ventana.CBEdificio->setCurrentIndex(ventana.CBEdificio->findText(q("Consorcio de prueba")));
        ventana.DateDesde->setDate(QDate(2026, 1, 1));
        ventana.DateHasta->setDate(QDate(2026, 12, 31));
    }

    QString informe()
    {
        return TextoDeVistaPrevia([this] { ventana.BtnVer->click(); });
    }

    // Built after the base's data folder and destroyed before it, as members of a derived class
    // are, so the folder outlives the window.
    TFormBalance ventana;
};

} // namespace

TEST_F(Balance, TheDetailedBalanceOpensWithThePeriodsTransportAndOpeningRowsWhateverTheirDate)
{
    EXPECT_EQ(ventana.EditPeriodo->value(), 1);
    EXPECT_TRUE(ventana.RBResumido->isChecked());
    EXPECT_EQ(ventana.CBCuenta->count(), 4); // "Todas" and the building's three accounts
    ventana.RBDetallado->setChecked(true);
    const QString texto = informe();

    EXPECT_TRUE(texto.contains(q("Balance Consorcio de prueba   (Período: 01/01/2026 - 31/12/2026)")));
    for (const char *dentro : {"Transporte del periodo", "Saldo de apertura", "Cobro de enero", "Arreglo de bomba"})
        EXPECT_TRUE(texto.contains(q(dentro))) << dentro;
    for (const char *fuera : {"Transporte de febrero", "Cobro de noviembre", "Cobro de la torre"})
        EXPECT_FALSE(texto.contains(q(fuera))) << fuera;
    EXPECT_TRUE(texto.contains(q("Total MANTENIMIENTO:")));
    EXPECT_TRUE(texto.contains(q("1240.00"))); // 400 + 90 + 1000 - 250
    // Afterwards the shared table is as the other windows expect it.
    EXPECT_FALSE(dm().Movimientos->isFiltered());
    EXPECT_EQ(dm().Movimientos->indexName(), QString());
}

// Account 1 holds one movement, the opening balance of 90, so its total is 90.00 and the whole
// building's 1240.00 must not appear. The summary is what the window starts with, so it is not set
// here: the rubro's total is printed and the detail line behind it is not.
TEST_F(Balance, TheSummaryShowsOnlyTheTotalsOfOneAccount)
{
    ventana.CBCuenta->setCurrentText(q("Expensas extraordinarias"));
    const QString texto = informe();
    EXPECT_FALSE(texto.contains(q("Saldo de apertura")));
    EXPECT_FALSE(texto.contains(q("Cobro de enero")));
    EXPECT_TRUE(texto.contains(q("Total SALDO INICIAL:")));
    EXPECT_FALSE(texto.contains(q("Subcuenta:")));
    EXPECT_TRUE(texto.contains(q("90.00")));
    EXPECT_FALSE(texto.contains(q("1240.00")));
}

TEST_F(Balance, WithoutItsRubrosOrWithDatesTheWrongWayRoundNothingIsShown)
{
    const QString fechas = q("Verifique las fechas. El intervalo seleccionado no es válido.\rLa fecha \"Desde\" debe ser "
                             "anterior a la fecha \"Hasta\".");
    ventana.DateDesde->setDate(QDate(2027, 1, 1));
    {
        ui::ScriptedAnswers respuestas;
        ventana.BtnVer->click();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, fechas);
    }
    for (int rubro : {2, 8}) {
        ASSERT_TRUE(dm().Rubros->findKey({rubro}));
        ASSERT_TRUE(dm().Rubros->deleteRecord());
    }
    ui::ScriptedAnswers respuestas;
    // The dates are still the wrong way round here, 01/01/2027 to 31/12/2026, yet the one message
    // names the rubros: they are looked for before the dates, and both missing ones are told in
    // one box.
    ventana.BtnVer->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Falta la definición de la cuenta \"TRANSPORTE\".\rFalta la definición de la "
                                        "cuenta \"SALDO INICIAL\"."));
    for (QWidget *ventanaAbierta : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<report::PreviewWindow *>(ventanaAbierta) && ventanaAbierta->isVisible());
    EXPECT_FALSE(dm().Movimientos->isFiltered());
}

// The period with an opening balance takes only a whole number it admits: "1,5" and "-5" stay as
// typed (never 15 nor 5) without a word while typing, and "Ver Informe" acting on them tells
// what the box admits and makes no report of the period there was.
TEST_F(Balance, APeriodTheBoxDoesNotAdmitStaysAsTypedAndMakesNoReport)
{
    const struct {
        const char *tipeado, *mensaje;
    } casos[] = {
        {"1,5", "Período con saldo inicial: '1,5' no es un número entero: la casilla admite de 0 a 32767."},
        {"-5", "Período con saldo inicial: '-5' no cabe en la casilla: admite de 0 a 32767."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipeado);
        ui::ScriptedAnswers respuestas;
        ventana.EditPeriodo->setFocus();
        ventana.EditPeriodo->selectAll();
        QTest::keyClicks(ventana.EditPeriodo, q(c.tipeado));
        EXPECT_TRUE(respuestas.messages().isEmpty());
        EXPECT_EQ(ventana.EditPeriodo->text(), q(c.tipeado));
        // Text and value part ways here: value() keeps the last number the box accepted, 1, so
        // code that read it alone would report on period 1 with no sign that "1,5" was typed.
        EXPECT_EQ(ventana.EditPeriodo->value(), 1);
        // The callback is set before the click and closes a preview that opens, noting it in
        // vista. processEvents then runs what is queued before vista is read, so a preview opened
        // late would still count.
        bool vista = false;
        AlAbrirse<report::PreviewWindow>([&vista](report::PreviewWindow &abierta) {
            vista = true;
            abierta.close();
        });
        QTest::mouseClick(ventana.BtnVer, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(vista);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q(c.mensaje));
    }
}
