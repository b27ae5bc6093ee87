/*
 * Drives the accounting entry window through its real widgets, with a fresh data folder for each
 * test. The fixture gives two accounts of building 5 their codes, adds two rubros and opens the
 * window; the tests then type, click and trigger menu actions, and read the outcome from the
 * tables, the grid, the labels and the messages. Messages are answered by a ScriptedAnswers
 * object, which has to exist before the click that raises them. Dialogs that block are handled by
 * a zero-delay timer queued before they open. Failures are injected through table events, the
 * database's failure hook or a second session, and the tests then check that nothing was half
 * written.
 */
#include "platform/db/Abort.h"
#include "platform/db/storage/Database.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/contable/TFormContable.h"
#include "quor/accounting/plan/TFormBuscarCta.h"
#include "quor/liquidation/novedades/TFormAddGasto2.h"
#include "tests/LecturaQueFalla.h"
#include "tests/OtraSesion.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/TablaQueNoSeLee.h"

#include "platform/sys/Clock.h"
#include "tests/support/VentanaActiva.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

namespace {

// The expected texts hold accented Spanish, so the literals are converted as UTF-8; another
// decoding would make comparisons such as "Período: 1" fail.
QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

using Valores = std::initializer_list<std::pair<const char *, QVariant>>;

// Each test gets its own instance, so data and window start afresh. Building 5 has account 0 under
// code A12 and account 1 under B5, and the rubros are 10 MANTENIMIENTO and 20 EXPENSAS; the
// figures expected in the tests rest on these.
class VentanaContable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The key is building and account number: {5, 0} becomes A12 and {5, 1} becomes B5. The
        // codes are posted before the window is built, so it opens with them in place.
        for (const auto &[numero, codigo] : {std::pair{0, "A12"}, std::pair{1, "B5"}}) {
            ASSERT_TRUE(dm().Accounts->findKey({5, numero}));
            dm().Accounts->edit();
            dm().Accounts->fieldByName(q("CODIGO"))->setValue(q(codigo));
            ASSERT_TRUE(dm().Accounts->post());
        }
        agregar(*dm().Rubros, {{"CODIGO", 10}, {"DESCRIPCION", q("MANTENIMIENTO")}});
        agregar(*dm().Rubros, {{"CODIGO", 20}, {"DESCRIPCION", q("EXPENSAS")}});
        // The global and the member point at the same window, so code that reaches it through
        // FormContable meets the one under test.
        FormContable = ventana = new TFormContable;
        ventana->show();
        ventana->activateWindow();
        // Many tests check hasFocus(), which is true only in the active window, so the setup waits
        // for activation before any key is sent.
        ASSERT_TRUE(EsperarVentanaActiva(ventana));
    }
    void TearDown() override
    {
        // The window goes while the data folder still stands, because fixture members are
        // destroyed after TearDown. The globals outlive the test and are cleared so that the next
        // one does not find pointers left by this one.
        ventana->hide();
        delete ventana;
        FormContable = nullptr;
        FormAddGasto2 = nullptr;
        FormBuscarCta = nullptr;
    }

    TDM1 &dm() { return carpeta.dm(); }
    // Adds one row to any table and posts it. A failed ASSERT leaves this helper but not the
    // calling test, which goes on with the failure recorded; the streamed field name or engine
    // message tells which value or row was refused.
    static void agregar(db::Table &t, Valores valores)
    {
        ASSERT_TRUE(t.append());
        for (const auto &[campo, valor] : valores)
            ASSERT_TRUE(t.fieldByName(q(campo))->setValue(valor)) << campo;
        ASSERT_TRUE(t.post()) << t.lastError().message.toStdString();
    }
    // Two open movements of building 5 left in period 3, the building gone on to period 4.
    void periodosAtrasados()
    {
        // The period is given explicitly as 3, and these rows are posted before the building is
        // moved to 4, so they are the ones lagging behind.
        for (int i = 0; i < 2; ++i)
            movimiento({{"Edificio", 5}, {"Cuenta", 0}, {"Subcuenta", 10}, {"Debe", 1}, {"Periodo", 3}});
        ASSERT_TRUE(dm().Edificios->findKey({5}));
        dm().Edificios->edit();
        dm().Edificios->fieldByName(q("PERIODO"))->setValue(4);
        ASSERT_TRUE(dm().Edificios->post());
        // EdificiosLookup is a table object of its own; it is read again so that the period just
        // posted through Edificios reaches it too.
        dm().EdificiosLookup->refresh();
    }
    // Reads from the row the table stands on, so callers must place it first with locate, findKey,
    // first or a post.
    static QVariant valor(db::Table *t, const char *campo) { return t->fieldByName(q(campo))->value(); }
    // Selecting everything first makes the typed keys replace the old text, and real key events
    // set off the same reactions as a person typing. An empty text sends no key and would leave
    // the field as it was.
    static void escribir(QLineEdit *edit, const QString &texto)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }
    // Qt emits activated() for a choice made by the user, not for setCurrentIndex(), so the signal
    // is emitted by hand; without it, code listening for the choice would not hear of it.
    void elegirRubro(const QString &rubro)
    {
        ui::DBComboBox *combo = ventana->DBLookupComboBox1;
        combo->setCurrentIndex(combo->findText(rubro));
        emit combo->activated(combo->currentIndex());
    }
    // A movement posted through the table, as another window writes one.
    double movimiento(Valores valores)
    {
        // The checks are EXPECT because an ASSERT cannot return from a function that yields a
        // value. After the post the table stays on the new row, which is why its NroOp can be read
        // at the end and why tests can act on that movement in the window straight away.
        db::Table &m = *dm().Movimientos;
        EXPECT_TRUE(m.append());
        for (const auto &[campo, v] : valores)
            m.fieldByName(q(campo))->setValue(v);
        EXPECT_TRUE(m.post()) << m.lastError().message.toStdString();
        return valor(&m, "NroOp").toDouble();
    }
    // "Editar" on the current movement, a supplier's payment: refused, the row left as it is.
    void editarEsRechazado()
    {
        // The caller must have placed Movimientos on the payment. Browse after the refusal shows
        // that the row was not left open for editing.
        ui::ScriptedAnswers respuestas({ui::Answer::Ok});
        ventana->BtnEditar->click();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_TRUE(respuestas.last().text.startsWith(q("Este registro no puede ser modificado.")));
        EXPECT_EQ(dm().Movimientos->state(), db::Table::State::Browse);
    }
    // What the grid shows in the column titled `titulo` of its last row.
    QString celda(const char *titulo)
    {
        // The column is looked up by its title, so the order of the columns does not matter. A
        // title that is not found gives "<sin columna>", which sets a missing column apart from an
        // empty cell; a grid without rows gives an empty text.
        const QAbstractItemModel &m = *ventana->DBGrid2->model();
        for (int c = 0; c < m.columnCount(); ++c)
            if (m.headerData(c, Qt::Horizontal).toString() == q(titulo))
                return m.data(m.index(m.rowCount() - 1, c)).toString();
        return q("<sin columna>");
    }

    // The program's day, which is not the machine's.
    sys::Clock::Override reloj{QDate(2019, 7, 8)};
    // Declared after the clock, so it is built once the fixed day is in force and destroyed before
    // that day is lifted.
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    // Created in SetUp and deleted in TearDown; the fixture owns it.
    TFormContable *ventana = nullptr;
};

} // namespace

// Follows one entry made by keyboard alone, apart from the rubro: Return goes from code to
// subaccount, detail and debit, Right goes on to the credit, and Return there posts. The stored
// expense is then added to the building's expense sheet, and two cases that must be refused
// follow.
TEST_F(VentanaContable, UnaPersonaIngresaMovimientosEnSerieYUnGastoVaALaPlanilla)
{
    // Sheet 1 of account 0 is not liquidated, so it can take the expense. It already has item 20
    // in rubro 10, and the line added later is found as item 25.
    agregar(*dm().CtaEdificio, {{"EDIFICIO", 5}, {"PLANILLA", 1}, {"CUENTA", 0}, {"LIQUIDADA", false}});
    agregar(*dm().Planillas, {{"EDIFICIO", 5}, {"TIPOCUENTA", 0}, {"NUMERO", 1}, {"RUBRO", 10}, {"ITEM", 20}});
    // A day other than the program's 8 July 2019, so that the date stored with the movement can be
    // seen to come from the picker.
    ventana->DateTimePicker1->setDate(QDate(2024, 3, 4));

    // With this box checked, posting an entry starts the next one at once; the Insert state after
    // the post depends on it.
    ventana->CheckAuto->setChecked(true);
    ventana->BtnAgregar->click();
    ASSERT_TRUE(ventana->EditCod->hasFocus());
    // Typed in lower case on purpose: Return finds the account all the same and leaves the code as
    // A12, with building, account and period already filled in on the new row.
    QTest::keyClicks(ventana->EditCod, q("a12"));
    QTest::keyClick(ventana->EditCod, Qt::Key_Return);
    EXPECT_EQ(ventana->EditCod->text(), q("A12"));
    EXPECT_EQ(valor(dm().Movimientos, "Edificio").toInt(), 5);
    EXPECT_EQ(valor(dm().Movimientos, "Cuenta").toInt(), 0);
    EXPECT_EQ(valor(dm().Movimientos, "Periodo").toInt(), 1);
    EXPECT_TRUE(ventana->DBLookupComboBox1->hasFocus());
    elegirRubro(q("MANTENIMIENTO"));
    QTest::keyClick(ventana->DBLookupComboBox1, Qt::Key_Return);
    ASSERT_TRUE(ventana->DBEditDetalle->hasFocus());
    QTest::keyClicks(ventana->DBEditDetalle, q("Ascensor"));
    QTest::keyClick(ventana->DBEditDetalle, Qt::Key_Return);
    ASSERT_TRUE(ventana->DBEditDebe->hasFocus());
    QTest::keyClicks(ventana->DBEditDebe, q("100"));
    QTest::keyClick(ventana->DBEditDebe, Qt::Key_Right);
    ASSERT_TRUE(ventana->DBEditHaber->hasFocus());
    // The credit is left empty; a debit of 100 is amount enough for the entry to be posted.
    QTest::keyClick(ventana->DBEditHaber, Qt::Key_Return);

    // Posted, and the next one starts with the same account.
    ASSERT_EQ(dm().Movimientos->recordCount(), 1);
    // The new row being entered is not part of the record count, which stays at 1 while the table
    // is in Insert.
    EXPECT_EQ(dm().Movimientos->state(), db::Table::State::Insert);
    EXPECT_EQ(valor(dm().Movimientos, "Edificio").toInt(), 5);
    EXPECT_EQ(valor(dm().Movimientos, "Cuenta").toInt(), 0);
    // Drops the entry that was started automatically. The table returns to the stored movement,
    // which the grid's last row, the date and the "1/1" of the status bar then describe.
    ventana->BtnCancelar->click();
    EXPECT_EQ(celda("Egresos"), q("100.00"));
    EXPECT_EQ(celda("Detalle"), q("Ascensor"));
    EXPECT_EQ(celda("Subcuenta"), q("MANTENIMIENTO"));
    EXPECT_EQ(valor(dm().Movimientos, "Fecha").toDate(), QDate(2024, 3, 4));
    EXPECT_EQ(ventana->StatusBar1->text(), q("Movimiento: 1/1"));

    {
        // The block ends this set of answers before the next one is made, so each message count
        // starts from zero.
        ui::ScriptedAnswers respuestas({ui::Answer::Ok});
        ventana->Incluir1->trigger();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("Se agregó un registro a la planilla de gastos."));
    }
    EXPECT_TRUE(dm().NumerarItems);
    ASSERT_TRUE(dm().Planillas->locate(q("ITEM"), {25}));
    // The line's detail is the movement's date as dd.MM.yy followed by its own detail, and its
    // debit of 100 goes to COL1.
    EXPECT_EQ(valor(dm().Planillas, "DETALLE").toString(), q("04.03.24 Ascensor"));
    EXPECT_DOUBLE_EQ(valor(dm().Planillas, "COL1").toDouble(), 100);
    EXPECT_EQ(valor(dm().Planillas, "RUBRO").toInt(), 10);
    EXPECT_EQ(valor(dm().Planillas, "NUMERO").toInt(), 1);

    // An income is no expense; a liquidated sheet takes nothing.
    movimiento({{"Edificio", 5}, {"Cuenta", 0}, {"Subcuenta", 10}, {"Haber", 10}});
    // The first pass acts on the income of 10 just posted. The second posts an expense of 5, valid
    // in itself, and marks the sheet as liquidated, so that the sheet alone accounts for the
    // refusal.
    for (const auto &[liquidar, mensaje] : {std::pair{false, q("Solo se pueden incluir gastos.")},
                                            std::pair{true, q("No hay definida una planilla donde pueda inlcuirse este gasto.")}}) {
        if (liquidar) {
            movimiento({{"Edificio", 5}, {"Cuenta", 0}, {"Subcuenta", 10}, {"Debe", 5}});
            dm().CtaEdificio->edit();
            dm().CtaEdificio->fieldByName(q("LIQUIDADA"))->setValue(true);
            ASSERT_TRUE(dm().CtaEdificio->post());
        }
        ui::ScriptedAnswers respuestas({ui::Answer::Ok});
        ventana->Incluir1->trigger();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, mensaje);
    }
    // The two are the item 20 set up at the start and the item 25 added above; neither refusal
    // left a line.
    EXPECT_EQ(dm().Planillas->recordCount(), 2);
}

// Another workstation closes the building's period after the clerk typed the account: the entry
// goes to the period the building is in as it is written, and the label under it says that one,
// not the period read before.
TEST_F(VentanaContable, LaEtiquetaDelPeriodoDiceElPeriodoEnQueQuedoElMovimiento)
{
    ventana->BtnAgregar->click();
    QTest::keyClicks(ventana->EditCod, q("A12"));
    QTest::keyClick(ventana->EditCod, Qt::Key_Return);
    // The period was read as the code was entered; the label shows 1 until the entry is accepted.
    EXPECT_EQ(ventana->LabelPeriodoCuenta->text(), q("Período: 1"));
    elegirRubro(q("MANTENIMIENTO"));
    escribir(ventana->DBEditDebe, q("100"));
    // The changes go through a session of their own, so the tables of this window do not take part
    // in them. Each statement is waited for, and all three have finished before the entry is
    // accepted.
    OtraSesion otra(carpeta.carpetaDatos());
    for (const char *sql : {"UPDATE Periodos SET Cierre = CURRENT_DATE WHERE Edificio = 5 AND Periodo = 1",
                            "INSERT INTO Periodos (Edificio, Periodo, Descripcion) VALUES (5, 2, 'Agosto 2019')",
                            "UPDATE Edificio SET PERIODO = 2 WHERE COD = 5"}) {
        otra.enviar(q(sql));
        ASSERT_TRUE(otra.esperar()) << sql;
    }
    ventana->BtnAceptar->click();
    ASSERT_EQ(dm().Movimientos->state(), db::Table::State::Browse);
    EXPECT_EQ(valor(dm().Movimientos, "Periodo").toInt(), 2);
    EXPECT_EQ(ventana->LabelPeriodoCuenta->text(), q("Período: 2"));
}

// The sheet an expense goes into is read first: when it cannot be read the clerk reads that, with
// the reason and that no data changed, never that no sheet is defined; no line is added.
TEST_F(VentanaContable, UnaPlanillaQueNoSePudoLeerNoSeDaPorInexistente)
{
    // A sheet that would take the expense does exist, so a message saying none is defined would be
    // false here.
    agregar(*dm().CtaEdificio, {{"EDIFICIO", 5}, {"PLANILLA", 1}, {"CUENTA", 0}, {"LIQUIDADA", false}});
    movimiento({{"Edificio", 5}, {"Cuenta", 0}, {"Subcuenta", 10}, {"Debe", 100}});
    ui::ScriptedAnswers respuestas({ui::Answer::Ok});
    {
        // CtaEdificio cannot be read while this object lives. Its block ends right after the
        // action, so the checks below run against tables that can be read again.
        const TablaQueNoSeLee fuera(dm().Edificios, q("CtaEdificio"));
        ventana->Incluir1->trigger();
    }
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(DiceQueNoSePudoLeer(respuestas.last().text, q("No se pudo leer la última planilla de la cuenta 0 del edificio 5: ")));
    EXPECT_EQ(Contar(dm().Edificios, q("Planillas"), q("EDIFICIO = 5")), 0);
    // The search must drop its filter even when the read fails; one left behind would hide rows
    // from whatever uses CtaEdificio next.
    EXPECT_FALSE(dm().CtaEdificio->isFiltered());
}

// The entry is checked in a fixed order: account code, subaccount, amount. Each step mends one
// thing and meets the next refusal, until the entry is complete and is stored.
TEST_F(VentanaContable, AceptarPideCodigoSubcuentaEImporteYNoGrabaNada)
{
    ventana->BtnAgregar->click();
    // Accepts the entry expecting exactly one message, the focus on the control to mend and still
    // no stored movement.
    const auto rechazo = [this](const QString &mensaje, QWidget *foco) {
        ui::ScriptedAnswers respuestas({ui::Answer::Ok});
        ventana->BtnAceptar->click();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, mensaje);
        EXPECT_TRUE(foco->hasFocus());
        EXPECT_EQ(dm().Movimientos->recordCount(), 0);
    };
    rechazo(q("Debe ser ingresado un código válido."), ventana->EditCod);
    // No account has the code ZZ. The error label reacts to the typing itself, without Return, and
    // goes away once B5 is complete, which also sets account 1 and shows its name.
    escribir(ventana->EditCod, q("ZZ"));
    EXPECT_TRUE(ventana->ErrorLabel->isVisible());
    escribir(ventana->EditCod, q("B5"));
    EXPECT_FALSE(ventana->ErrorLabel->isVisible());
    EXPECT_EQ(valor(dm().Movimientos, "CuentaName").toString(), q("Expensas extraordinarias"));
    EXPECT_EQ(ventana->DBText2->text(), q("Expensas extraordinarias"));
    rechazo(q("Debe ser ingresada una subcuenta válida."), ventana->DBLookupComboBox1);
    elegirRubro(q("EXPENSAS"));
    // With both amounts empty the focus goes to the credit, not to the debit.
    rechazo(q("Debe ser ingresado un importe como crédito o débito."), ventana->DBEditHaber);
    escribir(ventana->DBEditHaber, q("80"));
    ventana->BtnAceptar->click();
    EXPECT_EQ(dm().Movimientos->recordCount(), 1);
    EXPECT_EQ(valor(dm().Movimientos, "Cuenta").toInt(), 1);
}

// A movement moves money out or in: an amount of 0 on its only side, or below zero on either,
// books nothing or the other way, and is refused with the words of every operation that moves
// money, the focus on the amount to mend; 0 beside an amount above zero is no amount of its own.
TEST_F(VentanaContable, UnMovimientoDeCeroONegativoSeRechazaYNoGrabaNada)
{
    // Account and subaccount are filled in beforehand, so that the amount is the one thing left to
    // refuse.
    ventana->BtnAgregar->click();
    escribir(ventana->EditCod, q("B5"));
    elegirRubro(q("EXPENSAS"));
    // Unlike escribir, this can also empty a field: Backspace deletes the selected text. Otherwise
    // an empty case would keep the amount typed by the case before it.
    const auto poner = [](QLineEdit *edit, const char *texto) {
        edit->setFocus();
        edit->selectAll();
        if (*texto)
            QTest::keyClicks(edit, q(texto));
        else
            QTest::keyClick(edit, Qt::Key_Backspace);
    };
    // The focus expected follows the offending side: "-80" beside "80" points at the debit, "80"
    // beside "-80" at the credit. A single 0 points at its own field, and 0 on both sides at the
    // credit.
    const struct {
        const char *debe, *haber;
        QLineEdit *foco;
    } casos[] = {
        {"0", "", ventana->DBEditDebe},    {"", "0", ventana->DBEditHaber},     {"0", "0", ventana->DBEditHaber},
        {"-80", "", ventana->DBEditDebe},  {"", "-80", ventana->DBEditHaber},   {"-80", "80", ventana->DBEditDebe},
        {"80", "-80", ventana->DBEditHaber},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.debe) + " / " + caso.haber);
        poner(ventana->DBEditDebe, caso.debe);
        poner(ventana->DBEditHaber, caso.haber);
        ui::ScriptedAnswers respuestas({ui::Answer::Ok});
        ventana->BtnAceptar->click();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("El importe debe ser mayor que cero."));
        EXPECT_TRUE(caso.foco->hasFocus());
        // The entry stays open after each refusal, which is what lets all the cases reuse it.
        EXPECT_EQ(dm().Movimientos->state(), db::Table::State::Insert);
        EXPECT_EQ(Contar(dm().Movimientos, q("Movimientos"), q("1 = 1")), 0);
    }
    // The same 0 that was refused alone is accepted beside a credit of 80.
    poner(ventana->DBEditDebe, "0");
    poner(ventana->DBEditHaber, "80");
    ventana->BtnAceptar->click();
    EXPECT_EQ(Contar(dm().Movimientos, q("Movimientos"), q("Haber = 80 AND Cuenta = 1")), 1);
}

// A supplier's payment is a movement whose number stands in the CONTABLE field of a row of the
// supplier's account. It cannot be edited; deleting it removes that row, reopens the expense and
// works out the later balances again, or changes nothing if a step fails.
TEST_F(VentanaContable, UnPagoAProveedorNoSeEditaYAlBorrarloVuelveAlComprobante)
{
    const double nroOp = movimiento({{"Edificio", 5}, {"Cuenta", 0}, {"Subcuenta", 10}, {"Debe", 100}});
    agregar(*dm().Gastos, {{"REF", 7}, {"EDIFICIO", 5}, {"PROVEEDOR", 101}, {"IMPORTE", 100}, {"SALDO", 0}, {"PAGADO", true}});
    // Each balance is the one before plus credit minus debit. The expense of 100 gives -100, the
    // payment linked to nroOp brings it to 0, and another expense of 50 leaves -50.
    for (const Valores &fila : {Valores{{"NROOP", 1}, {"PROVEEDOR", 101}, {"DEBE", 100}, {"SALDO", -100}, {"COD", 7}},
                                Valores{{"NROOP", 2}, {"PROVEEDOR", 101}, {"HABER", 100}, {"SALDO", 0}, {"COD", 7}, {"CONTABLE", nroOp}},
                                Valores{{"NROOP", 3}, {"PROVEEDOR", 101}, {"DEBE", 50}, {"SALDO", -50}, {"COD", 8}}})
        agregar(*dm().CtaProveedores, fila);
    // Both buttons act on the current movement, so the payment has to be the current row.
    ASSERT_TRUE(dm().Movimientos->locate(q("NroOp"), {nroOp}));

    editarEsRechazado();
    // Takes a snapshot that can be compared whole: balance and paid flag of expense 7, the
    // supplier's running balances in order, and the number of movements. Both tables are refreshed
    // first so that they show what is stored, and the expense is found again afterwards.
    const auto estado = [this] {
        dm().Gastos->refresh();
        dm().CtaProveedores->refresh();
        dm().Gastos->findKey({7});
        QStringList saldos;
        for (bool hay = dm().CtaProveedores->first(); hay && !dm().CtaProveedores->eof(); dm().CtaProveedores->next())
            saldos << valor(dm().CtaProveedores, "SALDO").toString();
        return std::tuple{valor(dm().Gastos, "SALDO").toDouble(), valor(dm().Gastos, "PAGADO").toBool(), saldos,
                          dm().Movimientos->recordCount()};
    };
    const auto antes = estado();

    // A failure on the way leaves every table as it was.
    dm().Movimientos->events.beforeDelete = [](db::Table &) { throw db::Abort{q("disco lleno")}; };
    {
        // Two confirmations and then the error, three answers in all. The failure comes from the
        // deletion of the movement itself, and the supplier's side must come out of it unchanged
        // as well.
        ui::ScriptedAnswers respuestas({ui::Answer::Yes, ui::Answer::Yes, ui::Answer::Ok});
        ventana->BtnBorrar->click();
        ASSERT_EQ(respuestas.messages().size(), 3);
        EXPECT_TRUE(respuestas.last().text.contains(q("disco lleno")));
    }
    // The event is taken off before the second attempt, which would otherwise fail in the same
    // way.
    dm().Movimientos->events.beforeDelete = nullptr;
    EXPECT_EQ(estado(), antes);

    // The snapshot and the failed attempt may have moved the table, so the payment is located
    // again.
    ASSERT_TRUE(dm().Movimientos->locate(q("NroOp"), {nroOp}));
    {
        ui::ScriptedAnswers respuestas({ui::Answer::Yes, ui::Answer::Yes});
        ventana->BtnBorrar->click();
        ASSERT_EQ(respuestas.messages().size(), 2);
        EXPECT_EQ(respuestas.messages().at(1).text, q("También se borrará este pago de la cta.cte.del proveedor. ¿Desea continuar?"));
    }
    // With the payment's row gone, the expense owes 100 again and is unpaid. The supplier's
    // balances run -100 and then -100 - 50 = -150, and no movement is left.
    EXPECT_EQ(estado(), std::tuple(100.0, false, QStringList({q("-100"), q("-150")}), 0));
}

// An office with years of data passes a million movements: the payment's link must still be
// found by its whole number, or editing would change a posted payment and deleting another entry
// would take a supplier's row that is not its own.
TEST_F(VentanaContable, PasadoElMillonDeMovimientosElPagoSigueAtadoASuMovimiento)
{
    // Inserted by statement to fix the number at 1000000; the table is refreshed to learn of it,
    // and the next two movements become 1000001 and 1000002.
    ASSERT_TRUE(dm().Database1->execute(q("INSERT INTO \"Movimientos\" (\"NroOp\", \"Edificio\", \"Cuenta\", \"Subcuenta\", \"Debe\") "
                                          "VALUES (1000000, 5, 0, 10, 30)")));
    ASSERT_TRUE(dm().Movimientos->refresh());
    const double pago = movimiento({{"Edificio", 5}, {"Cuenta", 0}, {"Subcuenta", 10}, {"Debe", 100}});
    const double otro = movimiento({{"Edificio", 5}, {"Cuenta", 0}, {"Subcuenta", 10}, {"Debe", 40}});
    // The rest of the test means something only above a million. Written with six significant
    // digits, as Qt does by default, both numbers would read 1e+06 and could not be told apart.
    ASSERT_EQ(pago, 1000001.0);
    ASSERT_EQ(otro, 1000002.0);
    agregar(*dm().Gastos, {{"REF", 7}, {"EDIFICIO", 5}, {"PROVEEDOR", 101}, {"IMPORTE", 100}, {"SALDO", 0}, {"PAGADO", true}});
    agregar(*dm().Gastos, {{"REF", 8}, {"EDIFICIO", 5}, {"PROVEEDOR", 101}, {"IMPORTE", 50}, {"SALDO", 0}, {"PAGADO", true}});
    // Expense 7 is paid by movement 1000001. The payment of expense 8 points at 999998, which is
    // not among the movements here; movement 1000002 has no supplier's row at all.
    for (const Valores &fila : {Valores{{"NROOP", 1}, {"PROVEEDOR", 101}, {"DEBE", 50}, {"SALDO", -50}, {"COD", 8}},
                                Valores{{"NROOP", 2}, {"PROVEEDOR", 101}, {"HABER", 50}, {"SALDO", 0}, {"COD", 8}, {"CONTABLE", 999998}},
                                Valores{{"NROOP", 3}, {"PROVEEDOR", 101}, {"DEBE", 100}, {"SALDO", -100}, {"COD", 7}},
                                Valores{{"NROOP", 4}, {"PROVEEDOR", 101}, {"HABER", 100}, {"SALDO", 0}, {"COD", 7}, {"CONTABLE", pago}}})
        agregar(*dm().CtaProveedores, fila);
    // One text for each row, such as "7:0:true" for an expense, so that a single comparison covers
    // both tables.
    const auto estado = [this] {
        dm().Gastos->refresh();
        dm().CtaProveedores->refresh();
        QStringList filas;
        for (bool hay = dm().Gastos->first(); hay && !dm().Gastos->eof(); dm().Gastos->next())
            filas << q("%1:%2:%3").arg(valor(dm().Gastos, "REF").toString(), valor(dm().Gastos, "SALDO").toString(),
                                       valor(dm().Gastos, "PAGADO").toString());
        for (bool hay = dm().CtaProveedores->first(); hay && !dm().CtaProveedores->eof(); dm().CtaProveedores->next())
            filas << q("%1:%2").arg(valor(dm().CtaProveedores, "NROOP").toString(), valor(dm().CtaProveedores, "SALDO").toString());
        return filas;
    };
    const QStringList antes = estado();
    // Two expenses and four supplier's rows. Without this check, two empty lists would also
    // compare as equal.
    ASSERT_EQ(antes.size(), 6);

    ASSERT_TRUE(dm().Movimientos->locate(q("NroOp"), {pago}));
    editarEsRechazado();

    ASSERT_TRUE(dm().Movimientos->locate(q("NroOp"), {otro}));
    {
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        ventana->BtnBorrar->click();
        ASSERT_EQ(respuestas.messages().size(), 1); // no payment to warn about
    }
    EXPECT_FALSE(dm().Movimientos->locate(q("NroOp"), {otro}));
    // Movements 1000000 and 1000001 remain; the payment was not touched.
    EXPECT_EQ(dm().Movimientos->recordCount(), 2);
    EXPECT_EQ(estado(), antes);
}

// Charging an expense to an owner writes two things, a line in CtaCte and the owner's SALDO_G. The
// test goes through a failed write, a good one, an owner without a balance row and an income.
TEST_F(VentanaContable, UnEgresoSeCargaAlPropietarioTodoOnada)
{
    movimiento({{"Edificio", 5}, {"Cuenta", 0}, {"Subcuenta", 10}, {"Detalle", q("Vidrio roto")}, {"Debe", 300},
                {"Fecha", QDate(2024, 3, 4)}});
    // A charge that could not be booked keeps the dialog with what was typed: then it is cancelled.
    bool quedoAbierto = false;
    // The click does not return until the dialog closes, so the timer is queued first and runs
    // inside the dialog's own event loop. Whether it is still visible after accepting is noted
    // before cancelling; without the cancel, a refused charge would keep the test waiting.
    const auto imputar = [this, &quedoAbierto] {
        QTimer::singleShot(0, [&quedoAbierto] {
            FormAddGasto2->CBPropietarios->setCurrentIndex(1);
            FormAddGasto2->BtnAceptar->click();
            quedoAbierto = FormAddGasto2->isVisible();
            if (quedoAbierto)
                FormAddGasto2->BtnCancelar->click();
        });
        ventana->LabelImputarGP->click();
    };
    // The key is owner 5002 and account 0. The table is refreshed so that the figure is the stored
    // one, even after a failed attempt.
    const auto saldoG = [this] {
        dm().Saldos->refresh();
        dm().Saldos->findKey({5002, 0});
        return valor(dm().Saldos, "SALDO_G").toDouble();
    };

    dm().Saldos->events.beforePost = [](db::Table &) { throw db::Abort{q("disco lleno")}; };
    {
        // The balance is what fails to post, yet the line in CtaCte must be missing too: the two
        // are written together or not at all.
        ui::ScriptedAnswers respuestas({ui::Answer::Ok});
        imputar();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_TRUE(respuestas.last().text.contains(q("disco lleno")));
        EXPECT_TRUE(quedoAbierto);
    }
    // Taken off so that the next charge can go through.
    dm().Saldos->events.beforePost = nullptr;
    dm().CtaCte->refresh();
    EXPECT_EQ(dm().CtaCte->recordCount(), 0);
    EXPECT_DOUBLE_EQ(saldoG(), 0);

    imputar();
    // The first owner in the list reads 2 after the dash and is stored as 5002. The concept
    // offered comes from the movement's detail.
    EXPECT_EQ(FormAddGasto2->CBPropietarios->itemText(1).section(q(" - "), 1), q("2"));
    EXPECT_EQ(FormAddGasto2->EditConcepto->text(), q("Vidrio roto"));
    dm().CtaCte->refresh();
    ASSERT_EQ(dm().CtaCte->recordCount(), 1);
    dm().CtaCte->first();
    EXPECT_EQ(valor(dm().CtaCte, "PROPIETARI").toInt(), 5002);
    EXPECT_EQ(valor(dm().CtaCte, "GASTOS_DES").toString(), q("Vidrio roto"));
    EXPECT_DOUBLE_EQ(valor(dm().CtaCte, "GASTOS_D").toDouble(), 300);
    EXPECT_EQ(valor(dm().CtaCte, "RUBRO").toInt(), 10);
    // The balance was 0, so the charge of 300 leaves 300.
    EXPECT_DOUBLE_EQ(saldoG(), 300);

    // An owner without a balance row in the account: told, and nothing written.
    ASSERT_TRUE(dm().Database1->execute(q("DELETE FROM Saldos WHERE PROPIETARI = 5002")));
    {
        ui::ScriptedAnswers respuestas({ui::Answer::Ok});
        imputar();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("El propietario no tiene saldos en esa cuenta; no se cargó el gasto."));
        EXPECT_TRUE(quedoAbierto);
    }
    dm().CtaCte->refresh();
    // The one line is that of the good charge; the refused one added none.
    EXPECT_EQ(dm().CtaCte->recordCount(), 1);

    // An income is refused before the dialog opens, so here the label is clicked directly, with no
    // timer waiting to handle a dialog.
    movimiento({{"Edificio", 5}, {"Cuenta", 0}, {"Subcuenta", 10}, {"Haber", 5}});
    ui::ScriptedAnswers respuestas({ui::Answer::Ok});
    ventana->LabelImputarGP->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Solo los egresos pueden imputarse como gastos particulares."));
}

// A particular charge is an amount the owner owes: below zero or of nothing it is refused in the
// dialog, which keeps what was typed, and the owner's account and balance stay as they were.
TEST_F(VentanaContable, UnGastoParticularSinImporteQueCargarSeRechazaEnElDialogo)
{
    movimiento({{"Edificio", 5}, {"Cuenta", 0}, {"Subcuenta", 10}, {"Detalle", q("Vidrio roto")}, {"Debe", 300},
                {"Fecha", QDate(2024, 3, 4)}});
    for (const char *monto : {"-5", "-250.50", "0"}) {
        ui::ScriptedAnswers respuestas;
        bool quedoAbierto = false;
        QString escrito;
        // Visibility and text are read after the refusal and before Cancel, which closes the
        // dialog and lets the click below return.
        QTimer::singleShot(0, [&] {
            FormAddGasto2->EditMonto->setFocus();
            FormAddGasto2->EditMonto->selectAll();
            QTest::keyClicks(FormAddGasto2->EditMonto, q(monto));
            QTest::mouseClick(FormAddGasto2->BtnAceptar, Qt::LeftButton);
            quedoAbierto = FormAddGasto2->isVisible();
            escrito = FormAddGasto2->EditMonto->cleanText();
            FormAddGasto2->BtnCancelar->click();
        });
        ventana->LabelImputarGP->click();
        EXPECT_TRUE(quedoAbierto) << monto;
        // Compared as numbers, so it makes no difference whether the field shows -5 or -5.00.
        EXPECT_DOUBLE_EQ(escrito.toDouble(), q(monto).toDouble()) << monto;
        ASSERT_EQ(respuestas.messages().size(), 1) << monto;
        EXPECT_EQ(respuestas.last().text, q("Monto: debe ser mayor que cero."));
        dm().CtaCte->refresh();
        EXPECT_EQ(dm().CtaCte->recordCount(), 0) << monto;
        // The sum covers the balances of all the owners, not just the one selected in the dialog.
        EXPECT_DOUBLE_EQ(dm().Database1->scalar(q("SELECT SUM(SALDO_G) FROM Saldos"))->toDouble(), 0) << monto;
    }
}

// The picker follows the fixture's clock, so the test gives the same result whatever day the
// machine has.
TEST_F(VentanaContable, LaFechaEmpiezaEnElDiaDelPrograma)
{
    EXPECT_EQ(ventana->DateTimePicker1->date(), QDate(2019, 7, 8));
    EXPECT_EQ(ventana->DateTimePicker1->text(), q("08/07/2019"));
}

// A movement of 4 March 2024 whose detail is corrected stays in that day's cash; its date moves
// only when the picker is changed, and new movements keep the day chosen for them.
TEST_F(VentanaContable, CorregirUnMovimientoConservaSuFechaSalvoQueSeCambieElSelector)
{
    const double nroOp = movimiento({{"Edificio", 5}, {"Cuenta", 0}, {"Subcuenta", 10}, {"Detalle", q("Ascensr")},
                                     {"Debe", 100}, {"Fecha", QDate(2024, 3, 4)}});
    // A third day, different from the movement's and from the program's, so that the checks can
    // tell which of them the picker shows.
    ventana->DateTimePicker1->setDate(QDate(2019, 7, 1));
    // Without a date the picker is left alone. While editing it shows the movement's own date,
    // which is still 4 March 2024 on the second call because the first correction did not move it.
    const auto corregir = [this, nroOp](const QString &detalle, std::optional<QDate> fecha) {
        ASSERT_TRUE(dm().Movimientos->locate(q("NroOp"), {nroOp}));
        ventana->BtnEditar->click();
        ASSERT_EQ(dm().Movimientos->state(), db::Table::State::Edit);
        EXPECT_EQ(ventana->DateTimePicker1->text(), q("04/03/2024"));
        escribir(ventana->DBEditDetalle, detalle);
        if (fecha)
            ventana->DateTimePicker1->setDate(*fecha);
        ventana->BtnAceptar->click();
        ASSERT_EQ(dm().Movimientos->state(), db::Table::State::Browse);
    };
    // Asks the database rather than the table on screen. If the row is not found the result is an
    // invalid date, which matches none of those expected.
    const auto guardado = [this, nroOp] {
        return dm().Database1->scalar(q("SELECT \"Fecha\" FROM \"Movimientos\" WHERE \"NroOp\" = ?"), {qint64(nroOp)})
            .value_or(QVariant())
            .toDate();
    };

    corregir(q("Ascensor"), std::nullopt);
    EXPECT_EQ(guardado(), QDate(2024, 3, 4));
    EXPECT_EQ(celda("Detalle"), q("Ascensor"));
    // Once the correction is accepted the picker returns to 1 July, the day chosen for new
    // entries.
    EXPECT_EQ(ventana->DateTimePicker1->date(), QDate(2019, 7, 1));

    corregir(q("Ascensor, abono"), QDate(2024, 3, 5));
    EXPECT_EQ(guardado(), QDate(2024, 3, 5));
    EXPECT_EQ(ventana->DateTimePicker1->date(), QDate(2019, 7, 1));
}

// The answers confirm the question and close the final notice; both movements must then have gone
// from period 3 to 4.
TEST_F(VentanaContable, VerificarPeriodosLlevaLosAbiertosAlPeriodoDelEdificio)
{
    periodosAtrasados();
    ui::ScriptedAnswers respuestas({ui::Answer::Yes, ui::Answer::Ok});
    ventana->LabelVerificarPeriodo->click();
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.last().text, q("Terminado."));
    EXPECT_EQ(dm().Movimientos->maximum(q("Periodo")).toInt(), 4);
    // A highest period of 4 would also hold if one movement had stayed behind. The maximum over no
    // rows is null, so this shows that none is left in period 3.
    EXPECT_TRUE(dm().Movimientos->maximum(q("NroOp"), q("Periodo = 3")).isNull());
}

// The second movement refused by the disk: the first goes back to its period, and the refusal is
// told once the operation is over, so that its message holds no lock of the office.
TEST_F(VentanaContable, VerificarPeriodosRechazadoNoCambiaNingunoYAvisaAlTerminar)
{
    periodosAtrasados();
    // The counter lives in the lambda and starts here, after the preparation has posted its own
    // rows. The first post goes through and the second fails.
    dm().Database1->setFailureHook(
        [posts = 0](db::Database::FailurePoint p) mutable { return p == db::Database::FailurePoint::Post && ++posts == 2; });
    ui::ScriptedAnswers respuestas({ui::Answer::Yes, ui::Answer::Ok});
    ventana->LabelVerificarPeriodo->click();
    // Removed as soon as the click returns, so that it cannot reach later posts.
    dm().Database1->setFailureHook({});
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.last().text.toStdString(),
              "No se pudieron corregir los períodos:\rNo se pudo grabar el registro en el archivo de datos.");
    // Null means no movement stands in period 4: the first one, already posted, was taken back.
    EXPECT_TRUE(dm().Movimientos->maximum(q("NroOp"), q("Periodo = 4")).isNull());
}

// The account picker hands its choice to the entry, and Escape then gives up the entry without
// closing the window.
TEST_F(VentanaContable, LaBusquedaDejaElCodigoElegidoYEscCancelaSinCerrar)
{
    EXPECT_FALSE(ventana->Propiedades1->isEnabled());
    ventana->BtnAgregar->click();
    // Queued before the click because the picker is modal. Typing B in its grid goes to the code
    // that begins with it, B5, which is account 1.
    QTimer::singleShot(0, [] {
        auto *selector = qobject_cast<TFormBuscarCta *>(QApplication::activeModalWidget());
        ASSERT_TRUE(selector);
        QTest::keyClicks(selector->DBGrid1, q("B"));
        selector->BtnAceptar->click();
    });
    ventana->BtnBuscar->click();
    EXPECT_EQ(ventana->EditCod->text(), q("B5"));
    EXPECT_EQ(valor(dm().Movimientos, "Cuenta").toInt(), 1);
    // The window and the picker share the Accounts table, so an order changed by the picker would
    // stay on after it closed.
    EXPECT_EQ(dm().Accounts->indexName(), q("byCodigo")) << "the picker leaves the window's order";

    // The key is sent to a field inside the entry; the table goes back to Browse and the row that
    // was being entered is not stored.
    QTest::keyClick(ventana->DBEditDetalle, Qt::Key_Escape);
    EXPECT_EQ(dm().Movimientos->state(), db::Table::State::Browse);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(dm().Movimientos->recordCount(), 0);
}

// The rubros the entry offers for "Subcuenta", not read while another session held their table,
// are read again by themselves once it lets the table go: the drop-down lists them without the
// window being opened again.
TEST_F(VentanaContable, LasSubcuentasQueNoSePudieronLeerSeLeenSolasAlLiberarseLaTabla)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's table can be held by another session";
    // Has to be in place before the window shows again, because the failed read raises its message
    // without any click.
    ui::ScriptedAnswers respuestas;
    ventana->hide();
    // A rubro added since the window read them: it reads them again as it shows.
    agregar(*dm().Rubros, {{"CODIGO", 30}, {"DESCRIPCION", q("LIMPIEZA")}});
    // Opens a second session on the same database as the test's folder, since the lock has to come
    // from outside the program's own connection.
    ServerSide otra(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    otra.holdTable("rubros", 120);
    ventana->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !respuestas.messages().isEmpty(); }, 20000)) << "the read that failed was not told";
    // The rows that could not be read are not replaced by the earlier ones: the list stays empty
    // while the table is held.
    EXPECT_EQ(ventana->DBLookupComboBox1->count(), 0);
    otra.letTableGo();
    // Nothing is clicked after the release; the wait just lets events run until the list has the
    // three rubros 10, 20 and 30.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ventana->DBLookupComboBox1->count() == 3; }, 30000))
        << ventana->DBLookupComboBox1->count() << " rubros offered";
    EXPECT_GE(ventana->DBLookupComboBox1->findText(q("LIMPIEZA")), 0);
}

// An entry the engine does not store (a held table, a full disk) is told with what became of it
// before why: nothing was stored, and what was typed is still on screen to accept again.
TEST_F(VentanaContable, UnMovimientoQueNoSeGuardaDiceQuePasoConLoIngresado)
{
    ventana->BtnAgregar->click();
    escribir(ventana->EditCod, q("B5"));
    elegirRubro(q("EXPENSAS"));
    escribir(ventana->DBEditHaber, q("80"));
    // Every post fails while the hook is set, so it is put in place once the entry is complete and
    // taken off before the second attempt.
    dm().Database1->setFailureHook([](db::Database::FailurePoint p) { return p == db::Database::FailurePoint::Post; });
    ui::ScriptedAnswers respuestas({ui::Answer::Ok});
    ventana->BtnAceptar->click();
    dm().Database1->setFailureHook({});
    ASSERT_EQ(respuestas.messages().size(), 1);
    // Only the beginning is compared; the reason given by the engine follows the line break.
    EXPECT_TRUE(respuestas.last().text.startsWith(
        q("No se pudo guardar el movimiento; no se guardó ningún cambio. Lo ingresado sigue en pantalla.\r")))
        << respuestas.last().text.toStdString();
    EXPECT_EQ(dm().Movimientos->state(), db::Table::State::Insert);
    EXPECT_EQ(valor(dm().Movimientos, "Haber").toDouble(), 80.0);
    // Accepted again without retyping anything, which shows that the entry kept all it needed.
    ventana->BtnAceptar->click();
    EXPECT_EQ(dm().Movimientos->recordCount(), 1);
}
