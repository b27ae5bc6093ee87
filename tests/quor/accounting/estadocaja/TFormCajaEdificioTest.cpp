/*
 * Works the cash statement window as a clerk would and compares its boxes, lists and messages with
 * the rows left in the database. The fixture gives building 5 a second period, and tests add
 * sheets, cheques, invoices or summary rows before opening the window, which then reads them.
 * Typing goes through real key events into the named edit boxes, while buttons are clicked from
 * code and the messages they raise are collected in order. Several tests check both sides of a
 * refusal: the message shown, and that the stored row did not change.
 */
#include "tests/quor/accounting/ventanasperiodos/PeriodoDePrueba.h"

#include "platform/ui/DBEdit.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/estadocaja/TFormCajaEdificio.h"
#include "tests/support/VentanaAbierta.h"
#include "tests/support/VentanaActiva.h"
#include "tests/NoticesTold.h"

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
        // Makes "Febrero 2026" the last period, the one the window opens on and the only one for
        // which "Calcular" is enabled.
        agregar(*dm().Periodos, {{"Edificio", 5}, {"Periodo", 2}, {"Descripcion", q("Febrero 2026")}});
    }

    // Waits until the window is active because keyboard focus only takes effect in an active
    // window, and many tests type into its boxes. Then it picks building 5 and calls the handler
    // by hand. A failed ASSERT here leaves only this helper, not the test that called it.
    void abrir()
    {
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(EsperarVentanaActiva(&ventana));
        ASSERT_TRUE(EsperarAperturaDe(ventana));
        ventana.CBEdificio->setCurrentIndex(ventana.CBEdificio->findText(q("Consorcio de prueba")));
        ventana.CBEdificioChange();
    }

    // Shown as the person sees it open, its box told.
    void mostrar()
    {
        // Unlike abrir, it picks no building, so the tests that use it see what the window chooses
        // by itself.
        ventana.show();
        EXPECT_TRUE(EsperarAperturaDe(ventana));
    }

    void elegirPeriodo(const char *descripcion)
    {
        ventana.CBPeriodo->setCurrentIndex(ventana.CBPeriodo->findText(q(descripcion)));
        ventana.CBPeriodoChange();
    }

    // Finds the box by its object name and gives null when there is none, which is why the typing
    // loops assert the pointer before they use it.
    ui::DBEdit *campo(const char *nombre) { return ventana.findChild<ui::DBEdit *>(q(nombre)); }

    // The scripted answers live just as long as this call, so the texts returned, in the order
    // shown, are those raised while `hacer` ran.
    QStringList mensajes(const std::function<void()> &hacer, QList<ui::Answer> respuestas = {})
    {
        ui::ScriptedAnswers r(std::move(respuestas));
        hacer();
        QStringList textos;
        for (const ui::Message &m : r.messages())
            textos << m.text;
        return textos;
    }

    // A sheet of building 5 falling due on `vence`, with one liquidation row per owner:
    // previous balance, interest and particular charges.
    void planilla(int numero, int cuenta, const char *nombre, const char *periodo, const QDate &vence,
                  std::initializer_list<std::tuple<int, double, double, double>> propietarios)
    {
        // One sheet row, then its owners' rows tied to it by number and account: NUMERO repeats
        // PLANILLA and TIPOCUENTA repeats CUENTA. Two sheets may share a number if their accounts
        // differ.
        agregar(*dm().CtaEdificio, {{"EDIFICIO", 5}, {"PLANILLA", numero}, {"CUENTA", cuenta}, {"NOMBRE", q(nombre)},
                                    {"DESCRIPCIO", q(periodo)}, {"VENCE", vence}});
        for (const auto &[propietario, saldo, interes, gastos] : propietarios)
            agregar(*dm().Liquidacion, {{"EDIFICIO", 5}, {"NUMERO", numero}, {"TIPOCUENTA", cuenta}, {"PROPIETARI", propietario},
                                        {"SALDO_ANTE", saldo}, {"INTERESES", interes}, {"GASTOS_EXT", gastos}});
    }

    // Built before SetUp stores its rows and kept for the whole test, so hiding and showing it
    // again exercises the same window twice.
    TFormCajaEdificio ventana;
};

} // namespace

TEST_F(EstadoDeCaja, ThePeriodsStatementIsMadeOnceWithItsFirstAndLastDayAndOnlyTheLastPeriodCalculates)
{
    abrir();
    EXPECT_EQ(ventana.CBPeriodo->currentText(), q("Febrero 2026"));
    EXPECT_TRUE(ventana.BtnCalcular->isEnabled());
    // No one stored this row: choosing the period is enough to make it, dated from the first day
    // of the month to the last, here 1 to 28 February.
    EXPECT_EQ(valor("SELECT FECHA_SALD FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 2").toString(), q("2026-02-01"));
    EXPECT_EQ(valor("SELECT FECHA FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 2").toString(), q("2026-02-28"));
    elegirPeriodo("Enero 2026");
    EXPECT_FALSE(ventana.BtnCalcular->isEnabled());
    EXPECT_EQ(valor("SELECT FECHA FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 1").toString(), q("2026-01-31"));
    // Going back to periods already visited must find their rows rather than add new ones, so the
    // table still counts two.
    elegirPeriodo("Febrero 2026");
    elegirPeriodo("Enero 2026");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Caja_ed").toInt(), 2);
}

TEST_F(EstadoDeCaja, TheButtonBesideTheBalanceTakesTheExpensesFromTheIncomes)
{
    abrir();
    const std::pair<const char *, const char *> tecleado[] = {
        {"SALDO_IN", "1000"}, {"EXPENSA_IN", "500"}, {"INTERES_IN", "20"}, {"GASTOS_OUT", "700"}};
    // The last box typed in, GASTOS_OUT, still has the focus when the button is clicked, because a
    // click made from code does not move it. The 700 has to count all the same: 1,000 + 500 + 20 -
    // 700 = 820.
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
    // The box must have room for the longest amount it may ever show, not just for this one.
    EXPECT_LE(saldo->fontMetrics().horizontalAdvance(q("-999,999,999.99")), saldo->width());
}

TEST_F(EstadoDeCaja, TheBalancesTabAddsTheBuildingAndTheBanksApart)
{
    // The expected labels follow from the Subcuenta 3 rows alone: the banks' -3,000 shows as
    // 3,000.00, the building keeps 5,000 - 3,000 = 2,000.00, and both add up to 5,000.00. The
    // 2,000 under Subcuenta 4 is detail and changes no label.
    agregar(*dm().Resumen, {{"Edificio", 5}, {"Periodo", 2}, {"Cuenta", 0}, {"Subcuenta", 3}, {"Total", 5000}});
    agregar(*dm().Resumen, {{"Edificio", 5}, {"Periodo", 2}, {"Cuenta", 1000}, {"Subcuenta", 3}, {"Total", -3000}});
    agregar(*dm().Resumen, {{"Edificio", 5}, {"Periodo", 2}, {"Cuenta", 1000}, {"Subcuenta", 4}, {"Total", 2000}});
    abrir();
    ventana.PageControl1->setCurrentWidget(ventana.TabSaldos);
    EXPECT_EQ(ventana.LabelTotalEdificio->text(), q("2,000.00"));
    EXPECT_EQ(ventana.LabelTotalBancos->text(), q("3,000.00"));
    EXPECT_EQ(ventana.LabelTotal->text(), q("5,000.00"));
    EXPECT_EQ(ventana.GridResumen->rowCountShown(), 2); // the building's total is left out
    // Two of the three stored rows carry Subcuenta 3, so an equal count before and after the check
    // does not mean the same rows are listed. Recalculating is disabled while only totals are
    // shown.
    ventana.CheckSoloTotales->click();
    EXPECT_FALSE(ventana.BtnRecalcular->isEnabled());
    EXPECT_EQ(ventana.GridResumen->rowCountShown(), 2);
    sinCortes(*ventana.GridResumen);
}

TEST_F(EstadoDeCaja, RecalculatingWantsEveryAccountAndSomeMovements)
{
    // An old total of 10 that makes a refused recalculation visible: it must survive both refusals
    // and give way to 300 only once there is a movement to add up.
    agregar(*dm().Resumen, {{"Edificio", 5}, {"Periodo", 2}, {"Cuenta", 0}, {"Subcuenta", 3}, {"Total", 10}});
    abrir();
    ventana.PageControl1->setCurrentWidget(ventana.TabSaldos);
    // Index 0 is "Todas las cuentas", so index 1 is a single account, and that is refused before
    // the movements are even looked for.
    ventana.CBCuenta->setCurrentIndex(1);
    ventana.CBCuentaChange();
    EXPECT_EQ(mensajes([this] { ventana.BtnRecalcular->click(); }),
              QStringList{q("Deben estar seleccionadas \"Todas las cuentas\" para poder recalcular los saldos.")});
    ventana.CBCuenta->setCurrentIndex(0);
    ventana.CBCuentaChange();
    EXPECT_EQ(mensajes([this] { ventana.BtnRecalcular->click(); }),
              QStringList{q("No se registraron movimientos en este período.")});
    EXPECT_DOUBLE_EQ(valor("SELECT Total FROM Resumen WHERE Edificio = 5 AND Periodo = 2").toDouble(), 10);

    // The last amount is the credit side, so the period's total becomes 300 - 0 = 300. The
    // movement names period 2 explicitly so that it falls in the one on screen.
    movimiento(QDate(2026, 2, 3), q("Cobro"), 0, 300, {{"Periodo", 2}});
    EXPECT_TRUE(mensajes([this] { ventana.BtnRecalcular->click(); }).isEmpty());
    EXPECT_DOUBLE_EQ(valor("SELECT Total FROM Resumen WHERE Edificio = 5 AND Periodo = 2 AND Subcuenta = 3").toDouble(), 300);
    // The label follows the recalculation at once, without choosing the period again.
    EXPECT_EQ(ventana.LabelTotalEdificio->text(), q("300.00"));
}

TEST_F(EstadoDeCaja, WithoutItsRubrosTheStatementStillOpensOnTheFirstBuildingAndHidingClearsEveryFilter)
{
    abrir();
    ventana.hide();
    // These tables belong to the shared data module, so a filter left on after hiding would keep
    // rows from whatever uses them next.
    for (db::Table *tabla : {dm().Periodos, dm().Movimientos, dm().Caja, dm().Caja_Ed, dm().Accounts, dm().Resumen})
        EXPECT_FALSE(tabla->isFiltered()) << tabla->tableName().toStdString();
    EXPECT_EQ(dm().Movimientos->indexName(), QString());

    // Deleted while the window is hidden: showing it again has to repeat the check of the
    // definitions. Both absences come in one message, "TOTAL CUENTA" first, whatever the order of
    // deletion.
    borrarRubro(15);
    borrarRubro(3);
    EXPECT_EQ(mensajes([this] { mostrar(); }),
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
    // Stored before opening, so the window reads this row instead of making one. SALDO is left out
    // on purpose: an amount never stored shows empty, while the 0 in EXPENSA_IN shows "0.00".
    agregar(*dm().Caja_Ed, {{"EDIFICIO", 5}, {"PERIODO", 2}, {"SALDO_IN", 1234567.89}, {"EXPENSA_IN", 0},
                            {"GASTOS_OUT", 109759.17}});
    borrarRubro(15);
    // The missing rubro is reported and the window still has to open with its figures complete.
    EXPECT_EQ(mensajes([this] { mostrar(); }),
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
        // The 8 pixels leave room for the box's frame and margins, so a text that just fits by its
        // own width does not pass.
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()) + 8, edit->width()) << nombre;
    }
}

// "Calcular" on the last period of a building with a liquidated sheet, cheques received and
// issued and invoices: what it writes against what the clerk works out by hand.
TEST_F(EstadoDeCaja, CalcularGivesTheReceivablesAndPayablesWorkedOutByHand)
{
    const QDate marzo(2026, 3, 10);
    // Each column is added over the owners: balances 125,000.50 + 0 + 48,210.75 = 173,211.25,
    // interest 3,750.02 + 1,446.32 = 5,196.34, particular charges 1,200.00 + 350.40 = 1,550.40.
    // The owner with only zeros changes nothing.
    planilla(2, 0, "Expensas Ordinarias", "Febrero 2026", marzo, {{5001, 125000.50, 3750.02, 1200.00}, {5002, 0, 0, 0},
                                                                  {5003, 48210.75, 1446.32, 350.40}});
    // Same number and due date but another account, so it fills the second pair of boxes:
    // 22,500.25 and 675.01.
    planilla(2, 1, "Fondo de reserva", "Febrero 2026", marzo, {{5001, 15000.00, 450.00, 0}, {5003, 7500.25, 225.01, 0}});
    // The month before falls due another day: it is not this period's.
    planilla(1, 0, "Expensas Ordinarias", "Enero 2026", QDate(2026, 2, 10), {{5001, 99999.99, 999.99, 999.99}});
    const auto cheque = [this](int edificio, double monto, bool esCheque, bool cobrado) {
        agregar(*dm().Caja, {{"EDIFICIO", edificio}, {"CUENTA", 0}, {"FECHA", QDate(2026, 2, 20)}, {"CONCEPTO", q("Recibo")},
                             {"MONTO_IN", monto}, {"CHEQUE", esCheque}, {"COBRADO", cobrado}});
    };
    // Only the first two count, 45,000.00 + 12,345.67 = 57,345.67; each of the others fails one
    // condition.
    cheque(5, 45000.00, true, false);
    cheque(5, 12345.67, true, false);
    cheque(5, 9999.00, true, true);   // collected
    cheque(5, 5000.00, false, false); // cash, no cheque
    cheque(6, 1000.00, true, false);  // another building's
    // Issued cheques count while unpaid: 30,000.00 + 18,500.50 = 48,500.50, without the 7,000.00
    // already paid.
    for (const auto &[importe, pagado] : {std::pair{30000.00, false}, {18500.50, false}, {7000.00, true}})
        agregar(*dm().Diferidos, {{"Fecha", QDate(2026, 2, 15)}, {"Fecha_Ch", QDate(2026, 3, 15)}, {"Edificio", 5}, {"Cuenta", 1000},
                                  {"Concepto", q("Pago a proveedor")}, {"Importe", importe}, {"PAGADO", pagado}});
    // Invoices count by what is still owed, not by their amount: 21,340.00 + 8,659.99 = 29,999.99.
    // The second one is partly paid, so adding IMPORTE would give 31,340.00 instead.
    for (const auto &[importe, saldo, pagado] : {std::tuple{21340.00, 21340.00, false}, {10000.00, 8659.99, false}, {5000.00, 0.0, true}})
        agregar(*dm().Gastos, {{"EDIFICIO", 5}, {"CUENTA", 0}, {"RUBRO", 20}, {"IMPORTE", importe}, {"SALDO", saldo}, {"PAGADO", pagado}});

    abrir();
    ventana.PageControl1->setCurrentWidget(ventana.TabSituacion);
    ASSERT_TRUE(ventana.BtnCalcular->isEnabled());
    ventana.BtnCalcular->click();

    // The total receivable joins both sheets' balances and interest, the cheques and the
    // particular charges: 260,478.92. The total payable is 29,999.99 + 48,500.50 = 78,500.49.
    const std::pair<const char *, const char *> esperado[] = {
        {"CTAACOBRARDESC1", "Expensas Ordinarias"}, {"EXPENSAACOBRAR1", "173,211.25"}, {"PUNITORIOACOBRAR1", "5,196.34"},
        {"CTAACOBRARDESC2", "Fondo de reserva"},    {"EXPENSAACOBRAR2", "22,500.25"},  {"PUNITORIOACOBRAR2", "675.01"},
        {"CHEQUESACOBRAR", "57,345.67"},            {"REINTEGROSACOBRAR", "1,550.40"}, {"TotalACobrar", "260,478.92"},
        {"FACTURASAPAGAR", "29,999.99"},            {"CHEQUESAPAGAR", "48,500.50"},    {"TotalAPagar", "78,500.49"}};
    for (const auto &[nombre, texto] : esperado)
        EXPECT_EQ(campo(nombre)->text(), q(texto)) << nombre;
    // Read without clicking "Guardar": "Calcular" stores its results itself.
    EXPECT_DOUBLE_EQ(valor("SELECT EXPENSAACOBRAR1 FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 2").toDouble(), 173211.25);
    EXPECT_DOUBLE_EQ(valor("SELECT FACTURASAPAGAR FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 2").toDouble(), 29999.99);
}

// The "Saldos" and "Movimientos" lists show every rubro's and account's name and every amount
// whole, long as they are: the period's totals are for reading.
TEST_F(EstadoDeCaja, TheBalancesAndMovementsListsShowEveryNameWhole)
{
    agregar(*dm().Rubros, {{"CODIGO", 30}, {"DESCRIPCION", q("OPERACIONES FINANCIERAS")}});
    agregar(*dm().Accounts, {{"EDIFICIO", 5}, {"NUMERO", 2}, {"CODIGO", q("0052")}, {"NOMBRE", q("Fondo de reserva edificio")}});
    // None of these is the pair of account 0 and Subcuenta 3, the building's total that the list
    // leaves out, so all three rows must show.
    for (const auto &[cuenta, subcuenta, total] : {std::tuple{0, 30, -1234567.89}, {2, 30, 9876543.21}, {1000, 3, 1234567.89}})
        agregar(*dm().Resumen, {{"Edificio", 5}, {"Periodo", 2}, {"Cuenta", cuenta}, {"Subcuenta", subcuenta}, {"Debe", 1234567.89},
                                {"Haber", 1234567.89}, {"Total", total}, {"Fecha", QDate(2026, 2, 28)}});
    movimiento(QDate(2026, 2, 20), q("Transferencia a banco"), 1234567.89, 0, {{"Periodo", 2}, {"Subcuenta", 30}, {"Cuenta", 2}});
    abrir();
    ventana.PageControl1->setCurrentWidget(ventana.TabSaldos);
    // The count is asserted first so that the check for cut texts runs on rows that are really
    // there.
    ASSERT_EQ(ventana.GridResumen->rowCountShown(), 3);
    sinCortes(*ventana.GridResumen);
    ventana.PageControl1->setCurrentWidget(ventana.TabMovimientos);
    ASSERT_EQ(ventana.GridMovimientos->rowCountShown(), 1);
    sinCortes(*ventana.GridMovimientos);
}

// A figure the row cannot take ("1,5": a decimal comma) is no figure of the total: "Total de
// egresos" shows none while the box holds it rather than the "1" typed on the way, and the balance
// is not worked out of it. Once the figure is typed as the program writes it, the total follows.
TEST_F(EstadoDeCaja, UnaCifraRechazadaNoEntraEnElTotalDeEgresos)
{
    abrir();
    ui::DBEdit *gasto = campo("GASTOS_1");
    ui::DBEdit *total = campo("TotalEgresos");
    ASSERT_NE(gasto, nullptr);
    ASSERT_NE(total, nullptr);
    gasto->setFocus();
    gasto->selectAll();
    // The keys arrive one at a time, so the box holds a valid "1" for a moment before the comma
    // spoils it. The total must drop that 1 again and go empty.
    QTest::keyClicks(gasto, q("1,5"));
    EXPECT_EQ(gasto->text(), q("1,5"));
    EXPECT_EQ(total->text(), QString());
    // The message names the box by its label and shows the figure as it should be typed; the
    // balance stays empty because the sum was not made.
    const QStringList dichos = mensajes([&] { ventana.BtnSaldo->click(); });
    EXPECT_EQ(dichos, QStringList{q("Otros egresos 1: '1,5': el separador decimal es el punto (1.5).")});
    EXPECT_EQ(campo("SALDO")->text(), QString());

    gasto->setFocus();
    gasto->selectAll();
    QTest::keyClicks(gasto, q("1.5"));
    // The total follows the keys while the box still has the focus, with no need to leave it or
    // save.
    EXPECT_EQ(total->text(), q("1.50"));
}

// A figure refused for its decimal comma and left by Esc, "Sí" to saving the changes, leaves the
// figure there was (250.00), never the "1" its first key made of it.
TEST_F(EstadoDeCaja, UnaCifraRechazadaYDejadaConEscConservaLaQueHabia)
{
    abrir();
    ui::DBEdit *gasto = campo("GASTOS_1");
    ASSERT_NE(gasto, nullptr);
    gasto->setFocus();
    gasto->selectAll();
    // Stores 250 first, so that the row has an earlier figure to keep; without it the final check
    // would prove nothing.
    QTest::keyClicks(gasto, q("250"));
    ventana.BtnGuardar1->click();
    ASSERT_DOUBLE_EQ(valor("SELECT GASTOS_1 FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 2").toDouble(), 250);

    gasto->setFocus();
    gasto->selectAll();
    QTest::keyClicks(gasto, q("1,5"));
    const QStringList dichos = mensajes(
        [&] {
            // Tab tries to leave the box and brings the refusal; Esc then abandons the edit and
            // brings the question about saving. The two messages are expected in that order.
            QTest::keyClick(gasto, Qt::Key_Tab);
            QTest::keyClick(gasto, Qt::Key_Escape);
        });
    EXPECT_EQ(dichos, (QStringList{q("Otros egresos 1: '1,5': el separador decimal es el punto (1.5)."),
                                   q("¿Desea guardar los cambios?")}));
    EXPECT_DOUBLE_EQ(valor("SELECT GASTOS_1 FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 2").toDouble(), 250);
}

// A total that no amount can show (999,999,999.00 of other expenses beside 2,837,868.38 paid; two
// payables of 500,000,000.00) shows empty, told as worked out, never as stored; neither "=" nor
// "Guardar" works from it: each says which total of which statement, its sum and what to do, and
// nothing is stored, the balance least of all.
TEST_F(EstadoDeCaja, UnTotalFueraDeRangoNoDaSaldoNiSeGuarda)
{
    struct Caso {
        QWidget *pagina;
        std::pair<const char *, const char *> tecleados[2];
        const char *total;
        const char *dicho;
    };
    abrir();
    // Every figure typed is within range by itself and only the sum is not: 2,837,868.38 +
    // 999,999,999.00 = 1,002,837,867.38, and 500,000,000.00 twice is 1,000,000,000.00.
    const Caso casos[] = {
        {ventana.TabResumen, {{"GASTOS_OUT", "2837868.38"}, {"GASTOS_1", "999999999"}}, "TotalEgresos",
         "El total de egresos del estado de caja del edificio 5, período 2, sumaría 1,002,837,867.38, más de lo que un "
         "importe puede mostrar (de -999,999,999.99 a 999,999,999.99). Baje los importes que lo forman; no se guardó nada."},
        {ventana.TabSituacion, {{"CHEQUESAPAGAR", "500000000"}, {"FACTURASAPAGAR", "500000000"}}, "TotalAPagar",
         "El total a pagar del estado de caja del edificio 5, período 2, sumaría 1,000,000,000.00, más de lo que un "
         "importe puede mostrar (de -999,999,999.99 a 999,999,999.99). Baje los importes que lo forman; no se guardó nada."},
    };
    QStringList avisos;
    // Gathers the notices into `avisos` for as long as it lives, so it is made before the loop and
    // covers both cases.
    const StoredValuesTold avisosDeValores(avisos);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.total);
        ventana.PageControl1->setCurrentWidget(caso.pagina);
        for (const auto &[nombre, texto] : caso.tecleados) {
            ui::DBEdit *edit = campo(nombre);
            ASSERT_NE(edit, nullptr) << nombre;
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, q(texto));
        }
        EXPECT_EQ(campo(caso.total)->text(), QString());
        EXPECT_EQ(mensajes([&] { ventana.BtnSaldo->click(); }), QStringList{q(caso.dicho)});
        EXPECT_EQ(campo("SALDO")->text(), QString());
        EXPECT_EQ(mensajes([&] { ventana.BtnGuardar1->click(); }), QStringList{q(caso.dicho)});
        // The typed figures were valid, yet they must not be stored either: the refusal covers the
        // whole row, not only the total.
        for (const auto &[nombre, texto] : caso.tecleados)
            EXPECT_TRUE(valor(qPrintable(q("SELECT %1 FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 2").arg(q(nombre)))).isNull())
                << nombre;
        EXPECT_TRUE(valor("SELECT SALDO FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 2").isNull());
        // Drops what was typed, so that the first case's excessive expenses do not also stop the
        // second.
        ventana.BtnCancelar1->click();
    }
    // One notice for each total, although each is worked out again by typing, "=" and "Guardar".
    EXPECT_EQ(avisos.filter(q("calcula en")).size(), 2) << avisos.join(q("\n")).toStdString();
    EXPECT_TRUE(avisos.filter(q("guarda en")).isEmpty()) << avisos.join(q("\n")).toStdString();
}

// "Calcular" works out sums no amount may hold (unpaid vouchers and deferred cheques of
// 600,000,000.00 each): first their total to pay, then the vouchers' own sum. It says which figure
// of which statement, its sum and what to do, before the message that the computation failed, and
// stores nothing of it.
TEST_F(EstadoDeCaja, CalcularNoGuardaUnaSumaFueraDeRango)
{
    // Gives "Calcular" a receivable of 100 that it could store, so an empty EXPENSAACOBRAR1
    // afterwards shows that nothing was kept, not even the figures within range.
    planilla(2, 0, "Expensas Ordinarias", "Febrero 2026", QDate(2026, 3, 10), {{5001, 100, 0, 0}});
    const auto factura = [this] {
        agregar(*dm().Gastos, {{"EDIFICIO", 5}, {"CUENTA", 0}, {"RUBRO", 20}, {"IMPORTE", 6e8}, {"SALDO", 6e8}, {"PAGADO", false}});
    };
    factura();
    agregar(*dm().Diferidos, {{"Fecha", QDate(2026, 2, 15)}, {"Fecha_Ch", QDate(2026, 3, 15)}, {"Edificio", 5}, {"Cuenta", 1000},
                              {"Concepto", q("Pago a proveedor")}, {"Importe", 6e8}, {"PAGADO", false}});
    abrir();
    // The cases build on each other and their order matters. The first needs nothing more: one
    // voucher and one cheque, 600,000,000.00 each, exceed the range only together. The second adds
    // another voucher, so the vouchers alone reach 1,200,000,000.00 and their own sum is the one
    // named.
    const std::pair<const char *, std::function<void()>> casos[] = {
        {"El total a pagar del estado de caja del edificio 5, período 2, sumaría 1,200,000,000.00", [] {}},
        {"FACTURASAPAGAR del estado de caja del edificio 5, período 2, sumaría 1,200,000,000.00", factura},
    };
    for (const auto &[cifra, antes] : casos) {
        SCOPED_TRACE(cifra);
        antes();
        EXPECT_EQ(mensajes([&] { ventana.BtnCalcular->click(); }),
                  (QStringList{q("%1, más de lo que un importe puede mostrar (de -999,999,999.99 a 999,999,999.99). Baje los "
                                 "importes que lo forman; no se guardó nada.")
                                   .arg(q(cifra)),
                               q("No se pudieron hacer las consultas necesarias.")}));
        for (const char *sql : {"SELECT EXPENSAACOBRAR1 FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 2",
                                "SELECT FACTURASAPAGAR FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 2"})
            EXPECT_TRUE(valor(sql).isNull()) << sql;
    }
}
