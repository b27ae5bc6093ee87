/*
 * Drives the window of cheques in the portfolio and the deposit dialog it opens, from the clicks
 * and keys of a user to the rows written in Caja and Movimientos. The dialog is modal, so its
 * checks are handed to ConDialogo, which runs them while the click that opened it is still
 * waiting. Values read inside are copied to local variables and compared after it closes. Where a
 * refusal or warning is expected, a ScriptedAnswers is created first to collect the messages.
 */
#include "quor/accounting/cartera/TFormCheques.h"

#include "platform/db/storage/Database.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/cartera/TFormCobrarCheques.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/quor/accounting/cartera/CajaDePrueba.h"
#include "tests/quor/accounting/cartera/DialogoModal.h"
#include "tests/support/GrillaALaVista.h"
#include "tests/support/TextoDeVistaPrevia.h"
#include "tests/support/VentanaAbierta.h"
#include "tests/support/VentanaActiva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QStringList Textos(const QComboBox &combo)
{
    // Gives the combo's entries in their order, so one comparison checks names, order and count.
    QStringList textos;
    for (int i = 0; i < combo.count(); ++i)
        textos << combo.itemText(i);
    return textos;
}

// Every cell of the grid shows its whole text.
void SinTextosCortados(const ui::DBGrid &grilla)
{
    // A cell passes if its text in the grid's font plus 6 pixels fits the column: a text of 60
    // pixels needs a column of at least 66. An empty grid passes too, so the caller checks the row
    // count first.
    for (int fila = 0; fila < grilla.rowCountShown(); ++fila)
        for (int columna = 0; columna < grilla.model()->columnCount(); ++columna)
            EXPECT_LE(grilla.fontMetrics().horizontalAdvance(grilla.cellText(fila, columna)) + 6, grilla.columnWidth(columna))
                << grilla.cellText(fila, columna).toStdString();
}

} // namespace

// Follows one deposit from the list to the books, with a wrong account code typed on the way, and
// then the deletion of another building's cheque, which must book nothing.
TEST(TFormCheques, DepositingTheChequeOfABuildingAsAPersonWould)
{
    CajaDePrueba c;
    c.carpeta.agregarEdificio(6, q("Otro"), 0);
    // A building whose name starts with "@" is not offered in the combo, as the expected list of
    // names shows.
    c.carpeta.agregarEdificio(7, q("@Oculto"), 0);
    // A second bank account gives the dialog something to change to from the B1 it proposes.
    AgregarFila(c.dm.Accounts, {{"EDIFICIO", 5}, {"NUMERO", 1002}, {"CODIGO", q("B2")}, {"NOMBRE", q("Banco Galicia")}, {"CTACTE", true}});
    c.cheque(6, 400, 400, 0, 0, QDate(2026, 5, 25));
    // The parts add up to 1000 and not to the amount, which separates the two sides: the bank
    // debit must follow the amount, and the credits must follow the parts.
    c.cheque(5, 1234567.5, 700, 100, 200, QDate(2026, 5, 20));
    c.divisa(100, q("DOLAR100=$35000 (DOLAR1 = $ 350.00)"));
    const sys::Clock::Override ahora(QDateTime(QDate(2026, 5, 21), QTime(15, 0)));

    TFormCheques ventana;
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(&ventana));
    EXPECT_EQ(Textos(*ventana.CBEdificio), (QStringList{q("Todos"), q("Consorcio de prueba"), q("Otro")}));
    // The currency row sits in the same table but isn't listed, so three rows in Caja give two
    // here.
    ASSERT_EQ(ventana.DBGrid2->rowCountShown(), 2);
    SinTextosCortados(*ventana.DBGrid2);

    // Entry 1 is building 5. Its only cheque is then the one row in the list, and the one the
    // button deposits.
    ventana.CBEdificio->setCurrentIndex(1);
    ASSERT_EQ(ventana.DBGrid2->rowCountShown(), 1);
    EXPECT_EQ(ventana.DBGrid2->cellText(0, 3), q("1234567.50"));
    EXPECT_EQ(ventana.DBGrid2->cellText(0, 4), q("20/05/2026"));
    EXPECT_EQ(ventana.DBGrid2->cellText(0, 6), q("Consorcio de prueba"));
    QString detalle, subcuenta, fecha;
    // The click doesn't return until the dialog closes, so everything done in the dialog belongs
    // in the second function. FormCobrarCheques is read there, when the dialog is already up.
    ConDialogo([&] { QTest::mouseClick(ventana.BtnCobrarCheque, Qt::LeftButton); }, [&] {
        TFormCobrarCheques &dialogo = *FormCobrarCheques;
        detalle = dialogo.EditDetalle->text();
        subcuenta = dialogo.CBSubcuenta->currentText();
        fecha = dialogo.DateTimePicker1->text();
        EXPECT_EQ(dialogo.EditCod->text(), q("B1"));
        EXPECT_EQ(dialogo.LabelCuenta->text(), q("Banco Nación"));
        // Selecting the text first makes the typed code replace B1 instead of being added to it.
        dialogo.EditCod->selectAll();
        QTest::keyClicks(dialogo.EditCod, q("X9"));
        // An unknown code shows the error and blocks "Aceptar"; typing a known one clears the
        // error and brings the name of the new account.
        EXPECT_TRUE(dialogo.LabelError->isVisible());
        EXPECT_FALSE(dialogo.BtnAceptar->isEnabled());
        dialogo.EditCod->selectAll();
        QTest::keyClicks(dialogo.EditCod, q("B2"));
        EXPECT_FALSE(dialogo.LabelError->isVisible());
        EXPECT_EQ(dialogo.LabelEdificio->text(), q("Consorcio de prueba"));
        EXPECT_EQ(dialogo.LabelCuenta->text(), q("Banco Galicia"));
        EXPECT_EQ(dialogo.EditMonto->text(), q("1234567.50"));
        QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
    });
    EXPECT_EQ(detalle, q("ch.000123 Bco.Galicia 48 hs. - Propietario 3 (5003)"));
    EXPECT_EQ(subcuenta, q("DEPOSITOS"));
    // The clock stands at 21 May, yet the dialog proposes the 20th, the cheque's own collection
    // date.
    EXPECT_EQ(fecha, q("20/05/2026"));
    // The movement lands on account 1002, the one typed as B2, and not on the one first proposed.
    EXPECT_EQ(c.contar("Movimientos", "Cuenta = 1002 AND Subcuenta = 24 AND Debe = 1234567.5 AND Fecha = '2026-05-20' AND Edificio = 5"), 1);
    EXPECT_EQ(c.contar("Movimientos", "Cuenta = 0 AND Haber > 0"), 3);
    EXPECT_TRUE(ventana.HuboCobros);
    EXPECT_TRUE(ventana.PanelCuentas->isVisible());
    // Building 5 has no cheque left to deposit, so the button goes while the panel stays.
    EXPECT_FALSE(ventana.BtnCobrarCheque->isVisible());

    // The other building's cheque is deleted from the list, with nothing booked.
    ventana.CBEdificio->setCurrentIndex(0);
    {
        ui::ScriptedAnswers si({ui::Answer::Yes});
        ventana.PopupMenu1->actions().value(0)->trigger();
        ASSERT_EQ(si.messages().size(), 1);
        EXPECT_EQ(si.last().text, q("Está seguro que desea  borrar este registro?"));
    }
    // What remains is the deposited cheque, kept and marked as collected, and the currency row.
    // The four movements are the bank's and the three parts of the earlier deposit.
    EXPECT_EQ(c.contar("Caja", "1 = 1"), 2);
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 4);
    ventana.hide();
    // Caja is shared through the data module, so the window's filter must not outlast it.
    EXPECT_FALSE(c.dm.Caja->isFiltered());
}

namespace {

// "Registrar como cobrado" on `c`'s one cheque, each of `textos` typed over the amount (an empty one
// empties it) and "Aceptar" clicked after it; whether the dialog was still open after the last.
bool DepositoQuedaAbierto([[maybe_unused]] CajaDePrueba &c, const QStringList &textos)
{
    const sys::Clock::Override ahora(QDateTime(QDate(2026, 5, 21), QTime(15, 0)));
    TFormCheques ventana;
    ventana.show();
    ventana.activateWindow();
    EXPECT_TRUE(EsperarVentanaActiva(&ventana));
    // The helper relies on the list holding a single cheque, which is then the one being
    // deposited.
    EXPECT_EQ(ventana.DBGrid2->rowCountShown(), 1);
    // Starts as false, so the result is true only when the dialog was really seen open after the
    // last text.
    bool abierto = false;
    ConDialogo([&] { QTest::mouseClick(ventana.BtnCobrarCheque, Qt::LeftButton); }, [&] {
        TFormCobrarCheques &dialogo = *FormCobrarCheques;
        ASSERT_TRUE(EsperarVentanaActiva(&dialogo));
        dialogo.EditMonto->setFocus();
        for (const QString &texto : textos) {
            dialogo.EditMonto->selectAll();
            // Typing an empty string sends no key at all, so the selected amount has to be removed
            // with Backspace.
            if (texto.isEmpty())
                QTest::keyClick(dialogo.EditMonto, Qt::Key_Backspace);
            else
                QTest::keyClicks(dialogo.EditMonto, texto);
            QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
            // Lets pending events run, so that a closing dialog is really closed before the next
            // text or the final look.
            QApplication::processEvents();
        }
        // Visibility is noted before reject(), which then closes the dialog so that the click that
        // opened it can return.
        abierto = dialogo.isVisible();
        dialogo.reject();
    });
    return abierto;
}

} // namespace

// "Registrar como cobrado" with the amount emptied after a refused text: the dialog says the
// amount is missing and stays open; the cheque stays in the portfolio and nothing is booked.
TEST(TFormCheques, AnEmptiedDepositAmountIsRefusedAndTheChequeStays)
{
    CajaDePrueba c;
    c.cheque(5, 12345.67, 12345.67, 0, 0);
    // The movements are counted beforehand, so the final check is that the number didn't change,
    // whatever the starting data holds.
    const int asientos = c.contar("Movimientos", "1 = 1");
    // Must exist before the dialog is used: the refusals are shown as messages, and this object
    // collects them.
    ui::ScriptedAnswers respuestas;
    // "0,5" is refused for its comma, since the decimal mark is a point. The empty text that
    // follows must bring its own message and not a repeat of the first.
    EXPECT_TRUE(DepositoQuedaAbierto(c, {q("0,5"), QString()}));
    // Guards the two lookups by position below; further messages are allowed, but these two must
    // come first and in this order.
    ASSERT_GE(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.messages()[0].text, q("Importe: '0,5': el separador decimal es el punto (0.5)."));
    EXPECT_EQ(respuestas.messages()[1].text, q("Falta el importe: la casilla no puede quedar vacía."));
    EXPECT_EQ(c.contar("Caja", "1 = 1"), 1);
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), asientos);
}

// "Registrar cheque" with "Importe" emptied: the missing amount is told once, when the clerk first
// leaves the box; the detail and the date can then be reached and changed, "Aceptar" is told it
// again and books nothing, and "Cancelar" closes the dialog without a word. The cheque stays.
TEST(TFormCheques, AnEmptiedDepositAmountIsToldOnceAndTheDialogLetsGo)
{
    CajaDePrueba c;
    c.cheque(5, 12345.67, 12345.67, 0, 0);
    const int asientos = c.contar("Movimientos", "1 = 1");
    const sys::Clock::Override ahora(QDateTime(QDate(2026, 5, 21), QTime(15, 0)));
    TFormCheques ventana;
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(&ventana));
    ui::ScriptedAnswers respuestas;
    QString detalle;
    // Both start at the opposite of what is expected, so the test fails if the dialog steps never
    // get as far as setting them.
    bool abiertoTrasAceptar = false, abiertoTrasCancelar = true;
    ConDialogo([&] { QTest::mouseClick(ventana.BtnCobrarCheque, Qt::LeftButton); }, [&] {
        TFormCobrarCheques &dialogo = *FormCobrarCheques;
        ASSERT_TRUE(EsperarVentanaActiva(&dialogo));
        dialogo.EditMonto->setFocus();
        dialogo.EditMonto->selectAll();
        QTest::keyClick(dialogo.EditMonto, Qt::Key_Backspace);
        // The first click leaves the empty amount box and brings the message. The repeated click
        // on the detail and the visits to the date and back must go through without another one.
        for (QWidget *elsewhere : QList<QWidget *>{dialogo.EditDetalle, dialogo.EditDetalle, dialogo.DateTimePicker1,
                                                   dialogo.EditDetalle}) {
            QTest::mouseClick(elsewhere, Qt::LeftButton);
            QApplication::processEvents();
        }
        // The End key puts the cursor after the proposed detail, so the word is added at its end;
        // this proves that the box takes typing while the amount is still missing.
        QTest::keyClick(dialogo.EditDetalle, Qt::Key_End);
        QTest::keyClicks(dialogo.EditDetalle, q(" urgente"));
        detalle = dialogo.EditDetalle->text();
        QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
        QApplication::processEvents();
        abiertoTrasAceptar = dialogo.isVisible();
        QTest::mouseClick(dialogo.BtnCancelar, Qt::LeftButton);
        QApplication::processEvents();
        abiertoTrasCancelar = dialogo.isVisible();
        // If "Cancelar" had failed to close the dialog, the click that opened it would never
        // return and the test would hang instead of failing.
        if (abiertoTrasCancelar)
            dialogo.reject();
    });
    // One message from leaving the box and one from "Aceptar"; "Cancelar" adds none.
    EXPECT_EQ(respuestas.messages().size(), 2);
    for (const ui::Message &m : respuestas.messages())
        EXPECT_EQ(m.text, q("Falta el importe: la casilla no puede quedar vacía."));
    EXPECT_TRUE(detalle.endsWith(q(" urgente"))) << detalle.toStdString();
    EXPECT_TRUE(abiertoTrasAceptar);
    EXPECT_FALSE(abiertoTrasCancelar);
    EXPECT_EQ(Contar(c.dm.Caja, q("Caja"), q("COBRADO = ?"), {false}), 1);
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), asientos);
    ventana.hide();
}

// "Registrar como cobrado" with 0 typed in "Importe": the dialog says the amount must be above zero
// and stays open; the cheque stays in the portfolio, the owner's account and the bank get nothing.
TEST(TFormCheques, ADepositOfZeroIsRefusedAndTheChequeStays)
{
    CajaDePrueba c;
    c.cheque(5, 1234567.89, 1234567.89, 0, 0);
    const int asientos = c.contar("Movimientos", "1 = 1");
    ui::ScriptedAnswers respuestas;
    EXPECT_TRUE(DepositoQuedaAbierto(c, {q("0")}));
    // Exactly one message: zero is a readable number, so only the rule on its size may object.
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("El importe debe ser mayor que cero."));
    EXPECT_EQ(Contar(c.dm.Caja, q("Caja"), q("COBRADO = ?"), {false}), 1);
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), asientos);
}

TEST(TFormCheques, TheDepositStaysDisabledWhileAnIncomeRubroIsMissing)
{
    // Uses the bare folder, since CajaDePrueba would add all the rubros and nothing would be
    // missing.
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    // The name is found despite its mixed case: the message below doesn't list EXPENSAS, and
    // RubroExpensas receives 21.
    AgregarFila(carpeta.dm().Rubros, {{"CODIGO", 21}, {"DESCRIPCION", q("Expensas")}});
    ui::ScriptedAnswers respuestas;
    TFormCheques ventana;
    ventana.show();
    ASSERT_TRUE(EsperarAperturaDe(ventana));
    // Both missing rubros are told in a single message, one after the other, and not in one
    // message each.
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Error);
    EXPECT_EQ(respuestas.last().text, q("Falta la definición de la cuenta \"PUNITORIOS\".\rFalta la definición de la cuenta \"REINTEGROS\".\r"));
    EXPECT_FALSE(ventana.BtnCobrarCheque->isEnabled());
    EXPECT_EQ(ventana.RubroExpensas, q("21"));
    EXPECT_TRUE(ventana.PanelCuentas->isVisible());
}

// A data folder without the index by collection date lists in the table's order, quietly.
TEST(TFormCheques, OrderingByCollectionDateWithoutItsIndexKeepsTheTablesOrder)
{
    CajaDePrueba c;
    // The cheques are added against the order of their dates, 9 June before 1 June, so the first
    // amount shown tells which order is in force: 200 by collection date, 100 by the table.
    c.cheque(5, 100, 0, 0, 0, QDate(2026, 6, 9));
    c.cheque(5, 200, 0, 0, 0, QDate(2026, 6, 1));
    ui::ScriptedAnswers respuestas;
    TFormCheques ventana;
    ventana.show();
    QTest::mouseClick(ventana.CBFechaCobro, Qt::LeftButton);
    EXPECT_EQ(ventana.DBGrid2->cellText(0, 3), q("200.00"));

    ventana.hide();
    db::Error error;
    // The index has to vanish from two places: here from the layout stored in the database, and
    // below from the copy the table object holds. The table is closed while its layout is
    // replaced.
    ASSERT_TRUE(c.dm.Caja->database()->execute(
        q("UPDATE quor_layouts SET layout = replace(layout, 'byFecha_Ch', 'porOtraFecha') WHERE name = 'caja'"), {}, &error))
        << error.message.toStdString();
    db::TableLayout sinIndice = c.dm.Caja->layout();
    sinIndice.indexes.removeIf([](const db::IndexDef &indice) { return indice.name == q("byFecha_Ch"); });
    c.dm.Caja->close();
    c.dm.Caja->setLayout(sinIndice);
    ASSERT_TRUE(c.dm.Caja->open());
    ventana.show();
    ASSERT_TRUE(ventana.CBFechaCobro->isChecked());
    // The box is still checked, so applying the view asks again for an order whose index is gone.
    // Both rows must still be listed, and no message may appear.
    ventana.AplicarVista();
    EXPECT_EQ(ventana.DBGrid2->cellText(0, 3), q("100.00"));
    EXPECT_EQ(ventana.DBGrid2->rowCountShown(), 2);
    EXPECT_TRUE(respuestas.messages().isEmpty());
}

TEST(TFormCheques, ThePrintedListTotalsTheCheques)
{
    CajaDePrueba c;
    c.cheque(5, 1000, 0, 0, 0);
    c.cheque(5, 1234.5, 0, 0, 0);
    TFormCheques ventana;
    ventana.show();
    // The click is passed as a function because the preview opens during it, and its text is what
    // comes back.
    const QString texto = TextoDeVistaPrevia([&] { QTest::mouseClick(ventana.BtnImprimir, Qt::LeftButton); });
    EXPECT_TRUE(texto.contains(q("CHEQUES EN CARTERA PENDIENTES DE COBRO"))) << texto.toStdString();
    // 1000 and 1234.50 make 2234.50; the printed total groups thousands with a comma, which the
    // grid's amounts don't.
    EXPECT_TRUE(texto.contains(q("$ 2,234.50"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(q("Cantidad de cheques: 2"))) << texto.toStdString();
}

// At the window's own size every column is in view, with the largest amounts and long names.
TEST(TFormCheques, OpensWithEveryColumnInViewAndEveryCellWhole)
{
    CajaDePrueba c;
    c.cheque(5, 1234567.89, 0, 0, 0, QDate(2026, 12, 31), q("Propietario con un nombre largo"));
    TFormCheques ventana;
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(&ventana));
    // The row must be there, since the widths only mean something with the large amount and the
    // long name on show.
    ASSERT_EQ(ventana.DBGrid2->rowCountShown(), 1);
    EXPECT_EQ(ventana.DBGrid2->cellText(0, 3), q("1234567.89"));
    ColumnasALaVista(*ventana.DBGrid2);
}
