/*
 * Drives the current account window through its own widgets and checks both what the grids and
 * labels show and what SQL reads back from the test database. The fixture writes the entries
 * before a test body runs and abrir() shows the window, so rows or a password that must be there
 * on opening are set before that call. What answers a dialog or a message is likewise prepared
 * before the click that brings it up. FormAddGasto, FormExpensasViejas and PasswordEncriptado are
 * globals, which the fixture puts back after each test.
 */
#include "quor/collections/ctacte/PanelDeSaldo.h"
#include "quor/collections/ctacte/TFormCtaCtePropietarios.h"
#include "quor/foundation/admin/ClaveDeAcceso.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/novedades/TFormAddGasto.h"
#include "quor/liquidation/ventanascargos/TFormExpensasViejas.h"
#include "tests/quor/collections/CuentasDePrueba.h"
#include "tests/support/AbridorDePaginas.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/CeldasEnteras.h"
#include "tests/support/ClavesRespondidas.h"
#include "tests/support/GrillaALaVista.h"
#include "tests/support/TextoDeVistaPrevia.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Windows1252.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/GroupedHeader.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/VentanaActiva.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {

// Literals are read as UTF-8, so that accented text such as "Díaz" compares equal to what the
// widgets show.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Watches a dialog while it lives: whether it was shown, and then it is cancelled at once.
class AperturaVigilada : public QObject
{
public:
    explicit AperturaVigilada(QDialog *dialogo) : dialogo_(dialogo) { dialogo_->installEventFilter(this); }
    // The filter is removed through the stored pointer, so the dialog has to outlive its watcher.
    ~AperturaVigilada() override { dialogo_->removeEventFilter(this); }
    bool abierta = false;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show) {
            abierta = true;
            // The zero timer waits for the event loop, so the dialog has finished showing before
            // it is rejected; rejecting it inside its own Show event would come before exec()
            // starts to wait. With the dialog as context, the call is dropped if the dialog is
            // destroyed first.
            QTimer::singleShot(0, dialogo_, &QDialog::reject);
        }
        // False lets the event go on to the dialog, which still shows itself normally.
        return false;
    }

private:
    QDialog *dialogo_;
};

// Building 5 at 3% a month; owner 5001 ("Díaz/Paz: SA", unit 1) owes 1000.00 from before, got the
// February debit of 500.00 (its balances never worked out) and paid 200.00 with receipt 12;
// owner 5002 got a debit of 70.00; owner 5003 has no entry.
class VentanaCtaCte : public CuentasDePrueba
{
protected:
    // The window v is a member, so it is already constructed when this body creates the two
    // dialogs and writes the rows. It is abrir() that shows it, once the data is in place.
    VentanaCtaCte()
    {
        FormAddGasto = new TFormAddGasto;
        FormExpensasViejas = new TFormExpensasViejas;
        edificio({{q("INTXEXP"), 3.0}});
        // The slash and the colon are there for the export, which has to make a file name out of
        // this owner's name.
        EXPECT_TRUE(dm.Database1->execute(q("UPDATE Propieta SET NOMBRE = 'Díaz/Paz: SA' WHERE COD = 5001")));
        entrada(5001, 0, QDate(2026, 1, 31), q("Saldo anterior"), {{q("EXPENSA_S"), 1000.0}, {q("INTERES_AC"), 0.0}, {q("GASTOS_S"), 0.0}});
        entrada(5001, 0, QDate(2026, 2, 28), q("EXP. Ordinaria Febrero 2026"), {{q("EXPENSA_D"), 500.0}, {q("EXPENSA_H"), 0.0}});
        entrada(5001, 0, QDate(2026, 3, 5), q("Pago de expensas"),
                {{q("EXPENSA_D"), 0.0}, {q("EXPENSA_H"), 200.0}, {q("INTERES_PA"), 0.0}, {q("REF"), 12}});
        entrada(5002, 0, QDate(2026, 2, 28), q("EXP. Ordinaria Febrero 2026"), {{q("EXPENSA_D"), 70.0}});
    }
    // The window is closed while both dialogs still exist, because v itself is destroyed only
    // after this body. Clearing the password and the pointers keeps one test's globals from
    // reaching the next.
    ~VentanaCtaCte() override
    {
        v.close();
        PasswordEncriptado.clear();
        delete FormAddGasto;
        delete FormExpensasViejas;
        FormAddGasto = nullptr;
        FormExpensasViejas = nullptr;
    }
    void abrir()
    {
        v.show();
        volver();
    }
    // Back in the window, as after a dialog it opened.
    void volver()
    {
        v.activateWindow();
        // Its shortcuts (F2) take keys only once the application holds it as its active window.
        EXPECT_TRUE(EsperarVentanaActiva(&v));
    }
    void clicEnFila(int fila)
    {
        // visualRect() answers in the viewport's coordinates, so the click goes to the viewport
        // and not to the grid around it.
        const QRect celda = v.DBGrid1->visualRect(v.DBGrid1->model()->index(fila, 1));
        QTest::mouseClick(v.DBGrid1->viewport(), Qt::LeftButton, {}, celda.center());
    }
    // Whether the click opened `dialogo` (which is then cancelled).
    static bool Abre(QDialog *dialogo, QAbstractButton *boton)
    {
        AperturaVigilada vigia(dialogo);
        // The flag is read as soon as click() returns, so this sees only a dialog that is shown
        // during the click itself.
        boton->click();
        return vigia.abierta;
    }
    // Joins the eleven cells of a row with bars. Columns 2 to 5 are the debit, credit, balance and
    // accrued interest of the expenses; 7, 8 and 10 are the text, amount and balance of the
    // particular charges. An empty cell leaves two bars together, which tells a missing value from
    // 0.00.
    QString fila(int n)
    {
        QStringList celdas;
        for (int c = 0; c < 11; ++c)
            celdas << v.DBGrid1->cellText(n, c);
        return celdas.join(q("|"));
    }
    // Gives the balances of expenses, interest and charges as stored, with one decimal, as in
    // "1300.0|30.0|300.0". Account 0 is the ordinary one and account 1 the extraordinary one.
    QString saldos(double propietario, int cuenta)
    {
        return leerFilas("%.1f|%.1f|%.1f", q("SELECT SALDO_E, SALDO_I, SALDO_G FROM Saldos WHERE PROPIETARI = ? AND CUENTA = ?"),
                         {propietario, cuenta});
    }

    TFormCtaCtePropietarios v;
};

// One continuous session: the steps depend on the entries and balances left by those before them.
// The charge of 300.00 has to exist before F2 works out the balances, and the printed and exported
// pages show the result of both.
TEST_F(VentanaCtaCte, UnaPersonaEligeCargaRecalculaImprimeYExporta)
{
    abrir();
    EXPECT_EQ(v.windowTitle(), q("Cuentas Corrientes"));
    EXPECT_EQ(v.CBEdificio->currentText(), q("Consorcio de prueba"));
    EXPECT_EQ(v.CBPropietario->currentText(), q("Díaz/Paz: SA - 1"));
    EXPECT_EQ(v.ComboBoxCuenta->currentText(), q("Expensas comunes"));
    EXPECT_FALSE(v.PanelNoConsorcios->isVisible());
    const auto *cabecera = static_cast<ui::GroupedHeader *>(v.DBGrid1->horizontalHeader());
    // This stops the test if the groups are missing, since the next line reads the second one. Its
    // caption carries the rate that the fixture gave the building.
    ASSERT_EQ(cabecera->groups().size(), 3);
    EXPECT_EQ(cabecera->groups().at(1).caption, q("Interés: 3%"));
    EXPECT_EQ(v.DBGrid1->rowCountShown(), 3);
    EXPECT_TRUE(v.btnRecibo->isEnabled()); // the payment, with its receipt, is the current entry
    // Row 1 is the February debit, which has no receipt number, so the button goes off.
    clicEnFila(1);
    EXPECT_FALSE(v.btnRecibo->isEnabled());
    EXPECT_EQ(v.PanelInferior->LabelFecha->text(), q("28/02/2026"));

    // "Código:" picks an owner by code; Ctrl+Up goes back to the one before.
    QTest::keyClicks(v.EditBuscar, q("5002"));
    EXPECT_EQ(v.CBPropietario->currentText(), q("Propietario 2 - 2"));
    EXPECT_EQ(v.EditBuscar->text(), QString());
    EXPECT_EQ(fila(0), q("28/02/2026|EXP. Ordinaria Febrero 2026|70.00||||||||"));
    QTest::keyClick(&v, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(v.CBPropietario->currentText(), q("Díaz/Paz: SA - 1"));

    // Prepared before the click on SpeedButton1: the function fills in and accepts the dialog when
    // that click opens it.
    AlAbrirse<TFormAddGasto>([](TFormAddGasto &dialogo) {
        dialogo.DatePicker1->setDate(QDate(2026, 3, 6));
        QTest::keyClicks(dialogo.EditConcepto, q("Cerrajero"));
        dialogo.EditMonto->setValue(300);
        dialogo.BtnAceptar->click();
    });
    v.SpeedButton1->click();
    EXPECT_EQ(fila(3), q("06/03/2026||||0.00|0.00||Cerrajero|300.00||300.00")); // the balances the row had
    EXPECT_EQ(v.PanelInferior->LabelGastos->text(), q("$ 300.00"));

    // F2 from the first entry puts the February debit's balance and interest right.
    clicEnFila(0);
    // The charge's dialog took the active window, and without it F2 would not reach the shortcut.
    volver();
    // Interest is 3% of the 1000.00 owed before, 30.00, and the debit of 500.00 brings the balance
    // to 1500.00. The payment of 200.00 leaves 1300.00. The total adds the three balances: 1300 +
    // 30 + 300 = 1630.00.
    QTest::keyClick(v.DBGrid1, Qt::Key_F2);
    EXPECT_EQ(fila(1), q("28/02/2026|EXP. Ordinaria Febrero 2026|500.00|0.00|1500.00|30.00|||||0.00"));
    EXPECT_EQ(fila(3), q("06/03/2026||||1300.00|30.00||Cerrajero|300.00||300.00"));
    EXPECT_EQ(saldos(5001, 0), q("1300.0|30.0|300.0"));
    EXPECT_EQ(v.PanelInferior->LabelTotal->text(), q("$ 1,630.00"));

    clicEnFila(0);
    const QString impreso = TextoDeVistaPrevia([&] { v.SpeedButton3->click(); });
    for (const char *texto : {"Cuenta Corriente de Expensas", "Tipo de cuenta: Expensas comunes", "Consorcio de prueba", "Díaz/Paz: SA",
                              "EXP. Ordinaria Febrero 2026", "1500.00", "Saldo por expensas:", "$ 1300.00", "$ 1630.00"})
        EXPECT_TRUE(impreso.contains(q(texto))) << texto;
    // The payment's line prints its credit, balances and interest, and no "0.00" for its empty
    // debit and interest paid: only the charges' balance is 0.00.
    const QString pago = impreso.split(q("\n")).filter(q("Pago de expensas")).value(0);
    // If no printed line mentions the payment, value(0) gives an empty string and this check fails
    // instead of reading past the list.
    EXPECT_TRUE(pago.contains(q("200.00")));
    // Once the runs of spaces are folded, each figure is a list item of its own and count()
    // compares whole items, so "200.00" and "1300.00" are not taken for "0.00".
    EXPECT_EQ(pago.simplified().split(QLatin1Char(' ')).count(q("0.00")), 1) << pago.toStdString();

    // It has to be alive before the click, to record the page that the export opens.
    AbridorDePaginas paginas;
    v.SpeedButton4->click();
    // "Díaz/Paz: SA" gives "Díaz-P": six characters, with a dash for the slash, which in a path
    // would separate folders.
    const QString archivo = carpeta.carpetaPrograma() + q("Export/Díaz-P_CtaCte.htm");
    QFile pagina(archivo);
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly)) << archivo.toStdString();
    const QByteArray bytes = pagina.readAll();
    EXPECT_TRUE(sys::fromWindows1252(bytes).contains(q("DETALLE DE CUENTA CORRIENTE Díaz/Paz: SA - 1")));
    EXPECT_TRUE(sys::fromWindows1252(bytes).contains(q("Cerrajero")));
    // Every "\r\n" contains one "\n", so equal counts mean that no line ends in a bare line feed.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n"));
    ASSERT_EQ(paginas.abiertas.size(), 1);
    EXPECT_EQ(paginas.abiertas.first().toLocalFile(), archivo);
    EXPECT_FALSE(dm.CtaCte2->isOpen());

    v.Label10->click();
    EXPECT_FALSE(v.isVisible());
    // The tables belong to dm and not to the window, so a filter left on after closing would go on
    // hiding rows from whatever uses them next.
    for (db::Table *t : {dm.CtaCte, dm.Propietarios, dm.Edificios, dm.Saldos, dm.Accounts})
        EXPECT_FALSE(t->isFiltered()) << t->tableName().toStdString();
    EXPECT_FALSE(dm.Ventanas.cuentaCtaCte);
}

// A charge with neither concept nor amount would be an empty line: it is refused, nothing is
// written and the dialog keeps what was chosen until the charge is given its concept and amount.
TEST_F(VentanaCtaCte, UnGastoSinConceptoNiMontoSeRechazaYElDialogoQuedaConLoElegido)
{
    abrir();
    const int antes = valor(q("SELECT COUNT(*) FROM CtaCte")).toInt();
    AlAbrirse<TFormAddGasto>([&](TFormAddGasto &dialogo) {
        dialogo.DatePicker1->setDate(QDate(2026, 3, 6));
        // Two spaces must count as no concept, the same as an empty box.
        QTest::keyClicks(dialogo.EditConcepto, q("  "));
        {
            // The block ends this set of answers before the second, valid attempt, so the single
            // message counted is that of the refusal.
            ui::ScriptedAnswers respuestas;
            QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
            ASSERT_EQ(respuestas.messages().size(), 1);
            EXPECT_EQ(respuestas.last().text, q("El gasto no tiene concepto ni monto."));
        }
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_EQ(dialogo.focusWidget(), dialogo.EditConcepto);
        EXPECT_EQ(dialogo.DatePicker1->date(), QDate(2026, 3, 6));
        EXPECT_EQ(valor(q("SELECT COUNT(*) FROM CtaCte")).toInt(), antes);
        // The two spaces are still in the box, since the refusal keeps what was typed; without
        // clearing it the concept would begin with them.
        dialogo.EditConcepto->clear();
        QTest::keyClicks(dialogo.EditConcepto, q("Cerrajero"));
        dialogo.EditMonto->setFocus();
        dialogo.EditMonto->selectAll();
        QTest::keyClicks(dialogo.EditMonto, q("300"));
        QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
    });
    v.SpeedButton1->click();
    // Only the accepted attempt adds a row; the refused one left none.
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM CtaCte")).toInt(), antes + 1);
    EXPECT_EQ(fila(3), q("06/03/2026||||0.00|0.00||Cerrajero|300.00||300.00"));
}

// A particular charge is an amount the owner owes: of nothing or below zero it would lower the
// debt. "Ingresar Gasto" refuses it in its dialog, which keeps what was typed, and the account
// stays as it was until the charge is given an amount.
TEST_F(VentanaCtaCte, UnGastoDeCeroONegativoSeRechazaYElDialogoQuedaConLoEscrito)
{
    abrir();
    const int antes = valor(q("SELECT COUNT(*) FROM CtaCte")).toInt();
    AlAbrirse<TFormAddGasto>([&](TFormAddGasto &dialogo) {
        QTest::keyClicks(dialogo.EditConcepto, q("Cerrajero"));
        for (const char *monto : {"-5", "0", "-12.50"}) {
            dialogo.EditMonto->setFocus();
            dialogo.EditMonto->selectAll();
            QTest::keyClicks(dialogo.EditMonto, q(monto));
            // Created anew for each amount, so the count of messages starts from zero every time
            // and must end at one.
            ui::ScriptedAnswers respuestas;
            QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
            ASSERT_EQ(respuestas.messages().size(), 1) << monto;
            EXPECT_EQ(respuestas.last().text, q("Monto: debe ser mayor que cero."));
            EXPECT_TRUE(dialogo.isVisible()) << monto;
            // The editor holds the negative amount as typed, so the refusal comes from the accept
            // button and not from a limit of the editor, which would have changed the value.
            EXPECT_DOUBLE_EQ(dialogo.EditMonto->value(), q(monto).toDouble()) << monto;
            EXPECT_EQ(dialogo.EditConcepto->text(), q("Cerrajero"));
            EXPECT_EQ(dialogo.focusWidget(), dialogo.EditMonto);
            EXPECT_EQ(valor(q("SELECT COUNT(*) FROM CtaCte")).toInt(), antes) << monto;
        }
        // The last refusal left the focus on the amount, so selecting its text is enough for the
        // new figure to replace it.
        dialogo.EditMonto->selectAll();
        QTest::keyClicks(dialogo.EditMonto, q("300"));
        QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
    });
    v.SpeedButton1->click();
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM CtaCte")).toInt(), antes + 1);
    EXPECT_EQ(v.PanelInferior->LabelGastos->text(), q("$ 300.00"));
}

TEST_F(VentanaCtaCte, LosImportesSeLeenEnterosEnSusColumnas)
{
    // These amounts are chosen for their width and need not add up: debit less credit is
    // 1000000.00, but the balance is given with a minus sign, which takes up more room.
    entrada(5002, 0, QDate(2026, 3, 1), q("Expensas"),
            {{q("EXPENSA_D"), 1234567.89}, {q("EXPENSA_H"), 234567.89}, {q("EXPENSA_S"), -1000000.0}, {q("INTERES_AC"), 98765.43},
             {q("GASTOS_D"), 12345.67}, {q("GASTOS_S"), -12345.67}});
    abrir();
    QTest::keyClicks(v.EditBuscar, q("5002"));
    ASSERT_EQ(v.DBGrid1->rowCountShown(), 2);
    EXPECT_EQ(fila(1), q("01/03/2026|Expensas|1234567.89|234567.89|-1000000.00|98765.43|||12345.67||-12345.67"));
    // Only the columns of amounts are checked; 0, 1 and 7 hold the date and the texts.
    EsperarCeldasEnteras(*v.DBGrid1, {2, 3, 4, 5, 6, 8, 9, 10});
}

TEST_F(VentanaCtaCte, SinLaClaveSoloMuestraYAunAsiSeCorrigenGastosYBoletas)
{
    // Set before abrir(), because the window asks for the password when it opens.
    PasswordEncriptado = HashDePassword(q("clave"));
    // A credit in the ordinary account and a debt in the extraordinary one give the transfer
    // something to move, so unchanged balances later prove that it did not run.
    saldo(5001, 0, {{q("SALDO_E"), -100.0}});
    saldo(5001, 1, {{q("SALDO_E"), 50.0}});
    entrada(5001, 0, QDate(2026, 3, 6), QString(), {{q("GASTOS_DES"), q("Cerrajero")}, {q("GASTOS_D"), 300.0}});
    const QString cuenta = q("SELECT NROOP, EXPENSA_S, TOTAL FROM CtaCte WHERE PROPIETARI = 5001 AND CUENTA = 0 ORDER BY NROOP");
    // F2 would fill in the February balance, which the fixture left empty, so this copy would no
    // longer match if the recalculation went through.
    const QString antes = leerFilas("%d|%s|%s", cuenta);
    {
        ClavesRespondidas claves({q("mala")});
        abrir();
        // One wrong answer settles it: the window opens without asking again.
        EXPECT_EQ(claves.preguntas(), 1);
    }
    EXPECT_FALSE(v.Modificable());
    EXPECT_TRUE(v.DBGrid1->gridModel()->isReadOnly());
    EXPECT_TRUE(v.DBGrid2->gridModel()->isReadOnly());
    // The grey background marks the grid as locked; with the right password it is white.
    EXPECT_EQ(v.DBGrid2->palette().color(QPalette::Base), QColor(0xDC, 0xDE, 0xE4));
    EXPECT_FALSE(v.DBNavigator1->Delete->isVisible());
    EXPECT_EQ(v.DBNavigator1->width(), 135);

    {
        // The Yes would let any confirmed operation go ahead and write. The list of messages must
        // stay empty, so the locked actions stop before they even ask.
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        // Without the active window F2 would do nothing anyway, and the check would pass without
        // testing the lock.
        ASSERT_TRUE(v.isActiveWindow());
        QTest::keyClick(v.DBGrid1, Qt::Key_F2);
        EXPECT_FALSE(Abre(FormAddGasto, v.SpeedButton1));
        EXPECT_FALSE(Abre(FormExpensasViejas, v.SpeedButton6));
        v.SpeedButton7->click();
        v.PermitirModificar->trigger();
        // Owner 5003 has no entries, which is what enables the button that opens accounts. It
        // stays enabled without the password, but pressing it writes nothing.
        QTest::keyClicks(v.EditBuscar, q("5003"));
        ASSERT_TRUE(v.ButtonCrearSaldos->isEnabled());
        v.ButtonCrearSaldos->click();
        EXPECT_TRUE(respuestas.messages().isEmpty());
        QTest::keyClicks(v.EditBuscar, q("5001"));
    }
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM CtaCte WHERE PROPIETARI = 5003")).toInt(), 0);
    EXPECT_TRUE(v.DBGrid2->gridModel()->isReadOnly());
    EXPECT_FALSE(v.PermitirModificar->isChecked());
    EXPECT_EQ(leerFilas("%d|%s|%s", cuenta), antes);
    EXPECT_EQ(saldos(5001, 1), q("50.0|0.0|0.0"));

    // The particular charge is corrected without the password.
    AlAbrirse<TFormAddGasto>([](TFormAddGasto &dialogo) {
        EXPECT_EQ(dialogo.EditConcepto->text(), q("Cerrajero"));
        dialogo.EditMonto->setValue(320);
        dialogo.BtnAceptar->click();
    });
    // No row is clicked first: on returning to 5001 the current entry is the last one, the charge
    // of 6 March.
    v.ModificarGasto->trigger();
    EXPECT_EQ(valor(q("SELECT GASTOS_D FROM CtaCte WHERE GASTOS_DES = 'Cerrajero'")).toDouble(), 320);

    // So is the slips' choice, on the extraordinary account.
    v.ComboBoxCuenta->setFocus();
    QTest::keyClick(v.ComboBoxCuenta, Qt::Key_Down);
    ASSERT_EQ(v.ComboBoxCuenta->currentText(), q("Expensas extraordinarias"));
    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    v.IncluirSaldos->trigger();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("¿Desea incluir el saldo de esta cuenta en las boletas junto con las ordinarias?\r"
                                        "(Esta operación afectará a todas las unidades del consorcio.)"));
    // The building has three units, so a count of 3 shows that the choice reached the other owners
    // and not just the one on screen.
    EXPECT_EQ(leerFilas("%d", q("SELECT COUNT(*) FROM Saldos WHERE BOLETA = ? AND CUENTA = 1 AND EDIFICIO = 5"), {true}), q("3"));
    // The open table must show the change too, not only the rows read by SQL.
    EXPECT_TRUE(dm.Saldos->fieldByName(q("BOLETA"))->asBoolean());
}

TEST_F(VentanaCtaCte, ConLaClaveSePasanLosSaldosYSeAbrenLasCuentasVacias)
{
    PasswordEncriptado = HashDePassword(q("clave"));
    // The extraordinary account owes 50.00 plus 30.00 of interest, 80.00 in all. The credit of
    // 100.00 covers it and leaves -20.00, and the entry for the transfer carries a debit of 80.00.
    saldo(5001, 0, {{q("SALDO_E"), -100.0}});
    saldo(5001, 1, {{q("SALDO_E"), 50.0}, {q("SALDO_I"), 30.0}});
    {
        ClavesRespondidas claves({q("clave")});
        abrir();
    }
    ASSERT_TRUE(v.Modificable());
    EXPECT_EQ(v.DBGrid2->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(v.DBNavigator1->Delete->isVisible());
    v.PermitirModificar->trigger();
    EXPECT_TRUE(v.DBGrid2->gridModel()->isReadOnly());

    // Used in order: Yes starts the first transfer, Ok closes its result and the last Yes starts
    // the second transfer.
    ui::ScriptedAnswers respuestas({ui::Answer::Yes, ui::Answer::Ok, ui::Answer::Yes});
    v.SpeedButton7->click();
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.messages().at(0).text,
              q("Esta operación usará los saldos a favor de la cuenta asociada \ra las expensas comunes para cancelar las deudas "
                "registradas en\rla cuenta de las expensas extraordinarias.\r\rEl proceso se realizará con todos los "
                "propietarios.\r¿Desea proceder ahora?"));
    EXPECT_EQ(respuestas.last().text, q("Terminado. (Se pasó un saldo)"));
    EXPECT_EQ(saldos(5001, 0) + q(" ") + saldos(5001, 1), q("-20.0|0.0|0.0 0.0|0.0|0.0"));
    EXPECT_EQ(fila(3), sys::Clock::today().toString(q("dd/MM/yyyy")) + q("|Pasaje de crédito a exp.ext.|80.00||-20.00||||||0.00"));
    // There is still a credit of 20.00, but the extraordinary account no longer owes anything, so
    // a second run has nothing to pass.
    v.SpeedButton7->click();
    EXPECT_EQ(respuestas.last().text, q("No se pasaron saldos."));

    // The owner without entries opens his account; the first entry is number 1.
    QTest::keyClicks(v.EditBuscar, q("5003"));
    ASSERT_TRUE(v.ButtonCrearSaldos->isEnabled());
    // This date becomes that of the opening entry, so it is set before the button is pressed.
    v.DatePicker1->setDate(QDate(2026, 1, 1));
    v.ButtonCrearSaldos->click();
    EXPECT_EQ(respuestas.last().text, q("Terminado."));
    EXPECT_FALSE(v.ButtonCrearSaldos->isEnabled());
    EXPECT_EQ(leerFilas("%d|%s|%s", q("SELECT NROOP, FECHA, CONCEPTO FROM CtaCte WHERE PROPIETARI = 5003 AND CUENTA = 0 ORDER BY NROOP")),
              q("1|2026-01-01|Saldo anterior"));
    EXPECT_EQ(fila(0), q("01/01/2026|Saldo anterior|||0.00|0.00|||||0.00"));
}

TEST_F(VentanaCtaCte, UnCodigoQueNoEsDeUnPropietarioNoEligeNadaYUnEdificioSinCuentasLoDice)
{
    abrir();
    // The building's owners are 5001 to 5003, so none of these matches. The text then stays in the
    // box, unlike a match, which empties it.
    for (const char *codigo : {"0", "abc", "5009", "7001"}) {
        v.EditBuscar->clear();
        QTest::keyClicks(v.EditBuscar, q(codigo));
        EXPECT_EQ(v.CBPropietario->currentText(), q("Díaz/Paz: SA - 1")) << codigo;
        EXPECT_EQ(v.EditBuscar->text(), q(codigo));
    }

    // A building whose ordinary account cannot be made lists none.
    carpeta.agregarEdificio(7, q("Torre Norte"), 1);
    ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM Accounts WHERE EDIFICIO = 7")));
    // The window is closed and opened again so that its list takes in the building just added.
    v.close();
    abrir();
    ui::ScriptedAnswers respuestas;
    // Set only once the window is open, so that the failure falls on the account that choosing
    // Torre Norte tries to create.
    fallarEnPost(1);
    v.CBEdificio->setFocus();
    QTest::keyClick(v.CBEdificio, Qt::Key_Down);
    ASSERT_EQ(v.CBEdificio->currentText(), q("Torre Norte"));
    // The failure is lifted at once, so that later work on the database goes through.
    dm.Database1->setFailureHook(nullptr);
    EXPECT_EQ(v.ComboBoxCuenta->count(), 0);
    EXPECT_FALSE(v.SpeedButton1->isEnabled());
    v.SpeedButton6->click();
    EXPECT_EQ(respuestas.last().text, q("No hay cuentas definidas para este edificio."));
    EXPECT_EQ(respuestas.messages().size(), 2); // the engine's failure, then that
}

TEST_F(VentanaCtaCte, LaPlanillaDeCalculoVaALaCarpetaElegida)
{
    QTemporaryDir elegida;
    QString inicial;
    // Takes the place of the folder dialog: it receives the folder to start from and returns the
    // chosen one.
    v.ElegirCarpeta = [&](const QString &desde) {
        inicial = desde;
        return elegida.path();
    };
    abrir();
    AbridorDePaginas paginas;
    v.SpeedButton5->click();
    EXPECT_EQ(inicial, carpeta.carpetaPrograma() + q("Export"));
    QFile hoja(elegida.filePath(q("ctacte_5001.XLS")));
    ASSERT_TRUE(hoja.open(QIODevice::ReadOnly));
    const QStringList lineas = sys::fromWindows1252(hoja.readAll()).split(q("\r\n"), Qt::SkipEmptyParts);
    // The heading line and the three entries of owner 5001; the empty piece after the last line
    // end has been skipped.
    ASSERT_EQ(lineas.size(), 4);
    EXPECT_TRUE(lineas.at(0).startsWith(q("NROOP\tPROPIETARI\tCUENTA\tFECHA\tCONCEPTO")));
    EXPECT_TRUE(lineas.at(3).contains(q("Pago de expensas")));
    EXPECT_EQ(paginas.abiertas.size(), 1);

    // An empty path is a cancelled choice: no second page is opened, so the count stays at one.
    v.ElegirCarpeta = [](const QString &) { return QString(); };
    v.SpeedButton5->click();
    EXPECT_EQ(paginas.abiertas.size(), 1);
}

} // namespace

TEST_F(VentanaCtaCte, ElReciboDeUnaEntradaPagadaSePideSoloSiTieneNumeroYFaltandoLaCopiaSeDice)
{
    abrir();
    clicEnFila(0);
    EXPECT_FALSE(v.btnRecibo->isEnabled());
    clicEnFila(2); // the payment with receipt 12
    ASSERT_TRUE(v.btnRecibo->isEnabled());
    // The template is removed with the window already open, since it is looked for when the button
    // is pressed.
    QFile::remove(carpeta.carpetaPrograma() + q("Reportes/RecibosCopia.QR2"));
    ui::ScriptedAnswers respuestas;
    v.btnRecibo->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text,
              q("No se ecnontró el archivo ") + carpeta.carpetaPrograma() + q("Reportes/RecibosCopia.QR2"));
}


// A liquidation's concept, the account's name and amounts of millions are read whole, with every
// column of both grids in view at the window's size.
TEST_F(VentanaCtaCte, ConceptosNombresEImportesSeLeenEnteros)
{
    entrada(5001, 0, QDate(2026, 9, 30), q("Expensas Ordinarias Septiembre 2026"),
            {{q("EXPENSA_D"), 1234567.89}, {q("EXPENSA_S"), 1235367.89}, {q("GASTOS_DES"), q("Reparación de cañería")},
             {q("GASTOS_D"), 1234567.89}, {q("GASTOS_S"), 1234567.89}});
    // Written before abrir(), so that the window already opens with the long name and the large
    // balances.
    EXPECT_TRUE(dm.Database1->execute(
        q("UPDATE Saldos SET DESCRIPCIO = 'Expensas Extraordinarias', SALDO_E = 1234567.89, SALDO_G = 1234567.89 WHERE PROPIETARI = 5001")));
    abrir();
    // The checks of the columns need rows with contents, so an empty grid stops the test here.
    ASSERT_GT(v.DBGrid1->rowCountShown(), 0);
    ASSERT_GT(v.DBGrid2->rowCountShown(), 0);
    ColumnasALaVista(*v.DBGrid1);
    ColumnasALaVista(*v.DBGrid2);
}
