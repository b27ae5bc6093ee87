/*
 * Plays a clerk's work in the window of supplier payments: choose a supplier, pick unpaid
 * invoices, pay them in cash, by cheque or with an order, and print the list. Each test stores its
 * invoices first, then calls abrir(), and then checks both what the widgets show and the rows left
 * in Gastos, Movimientos, CtaProveedores or OPago. Dialogs are handled by callbacks set before the
 * click that opens them; the callbacks copy what they see into local variables, which are compared
 * once the click has returned. The clock is fixed at 20 May 2026, and due dates, cheque dates and
 * colours are reckoned from it.
 */
#include "quor/accounting/pagos/TFormPagos.h"

#include "platform/report/preview/PreviewWindow.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "quor/accounting/pagos/ElectorDeCuenta.h"
#include "quor/accounting/pagos/TFormConfirmaCheque.h"
#include "quor/accounting/pagos/TFormConfirmaPagoTransfereciaDeposito.h"
#include "quor/accounting/pagos/TFormNewOrdenDePago.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/liquidation/novedades/TFormConfirmaPago.h"
#include "tests/quor/accounting/pagos/PagoDePrueba.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/TextoDeVistaPrevia.h"
#include "tests/support/VentanaActiva.h"

#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Building 6 "Otro", building 7 hidden, and the supplier's account owing 1000 before the payments.
class VentanaDePagos : public PagoDePrueba
{
protected:
    VentanaDePagos()
    {
        carpeta.agregarEdificio(6, q("Otro"), 0);
        // A name that starts with "@" keeps the building out of the window's list, which the first
        // test checks by expecting only the other two names.
        carpeta.agregarEdificio(7, q("@Oculto"), 0);
        AgregarFila(dm.CtaProveedores, {{"PROVEEDOR", 101}, {"DEBE", 1000}, {"SALDO", -1000}});
    }
    // Kept out of the constructor so that each test can store its invoices before the window
    // exists. It waits until the window is active, because the simulated clicks and keys that
    // follow are meant for the active window.
    void abrir()
    {
        ventana = std::make_unique<TFormPagos>();
        ventana->show();
        ventana->activateWindow();
        ASSERT_TRUE(EsperarVentanaActiva(ventana.get()));
    }
    void elegirProveedor()
    {
        ventana->CBProveedor->setCurrentIndex(0);
        // Changing the index from code does not emit activated, which Qt keeps for the user's own
        // choice, so the signal is sent by hand to make the window load the supplier.
        emit ventana->CBProveedor->activated(0);
    }
    // A click on grid row `fila`, adding it to the selection with Ctrl.
    void clic(int fila, Qt::KeyboardModifiers teclas = Qt::NoModifier)
    {
        ui::DBGrid *grid = ventana->DBGrid2;
        // visualRect gives coordinates of the viewport, not of the grid, so the click has to go to
        // the viewport. Column 1 is the one clicked, at the middle of its cell.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, teclas, grid->visualRect(grid->model()->index(fila, 1)).center());
    }

    // Declared before the window, so it is destroyed after it and the fixed time holds for the
    // window's whole life.
    const sys::Clock::Override ahora{QDateTime(QDate(2026, 5, 20), QTime(10, 0))};
    std::unique_ptr<TFormPagos> ventana;
};

} // namespace

TEST_F(VentanaDePagos, MuestraLasFacturasImpagasDelProveedorYPagaUnaEnEfectivo)
{
    const double ref = factura(1000);
    // Due on the very day of the fixed clock, which is the edge case for the red rows.
    factura(300, 124, QDate(2026, 5, 20));
    factura(200, 125, QDate(2026, 7, 1), 6);
    // Marks the invoice just added as paid, by the REF of the record the table stands on; this
    // line must therefore follow its factura() directly. It is the only invoice of building 6,
    // which leaves that building with nothing to pay.
    CambiarFila(dm.Gastos, {dm.Gastos->fieldByName(q("REF"))->value()}, "PAGADO", true);
    abrir();
    EXPECT_EQ(ventana->windowTitle(), q("Pagos a terceros"));
    QStringList edificios;
    for (int i = 0; i < ventana->CBEdificio->count(); ++i)
        edificios << ventana->CBEdificio->itemText(i);
    EXPECT_EQ(edificios, (QStringList{q("Consorcio de prueba"), q("Otro")}));
    EXPECT_TRUE(ventana->PanelVacio->isVisible());
    EXPECT_FALSE(ventana->BtnEfectivo->isEnabled());
    // The list of buildings stays disabled until RBEdificio is checked, further down.
    EXPECT_FALSE(ventana->CBEdificio->isEnabled());

    elegirProveedor();
    // Three invoices were stored and one of them is paid, so two are listed.
    ASSERT_EQ(ventana->DBGrid2->rowCountShown(), 2);
    EXPECT_FALSE(ventana->PanelVacio->isVisible());
    EXPECT_TRUE(ventana->BtnEfectivo->isEnabled());
    EXPECT_EQ(ventana->DBGrid2->cellText(0, 1), q("Consorcio de prueba"));
    EXPECT_EQ(ventana->DBGrid2->cellText(0, 8), q("1,000.00"));
    EXPECT_EQ(ventana->LabelDetalle->text(), q("Reparación"));
    EXPECT_EQ(ventana->LabelCuenta->text(), q("Expensas comunes"));
    // Due today is drawn red; due next month is not.
    const auto color = [this](int fila) { return ventana->DBGrid2->gridModel()->index(fila, 0).data(Qt::ForegroundRole); };
    // An invalid value means the model gives no colour of its own, so the row is drawn in the
    // default one.
    EXPECT_FALSE(color(0).isValid());
    EXPECT_EQ(color(1).value<QColor>(), QColor(Qt::red));

    clic(0);
    // Two days before the clock's date, so the stored dates prove that the payment takes the
    // picker's day and not today.
    ventana->DatePicker->setDate(QDate(2026, 5, 18));
    QString fecha;
    double propuesto = 0;
    AlAbrirse<TFormConfirmaPago>([&](TFormConfirmaPago &d) {
        fecha = d.LabelFechadePago->text();
        propuesto = d.EditMonto->value();
        d.EditMonto->setValue(400);
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(ventana->BtnEfectivo, Qt::LeftButton);
    EXPECT_EQ(fecha, q("18/05/2026"));
    EXPECT_DOUBLE_EQ(propuesto, 1000);
    // 1000 - 400 = 600 is still owed, so PAGADO stays 0 although the payment date is already
    // written.
    EXPECT_EQ(contar("Gastos", q("REF = ? AND SALDO = 600 AND PAGADO = 0 AND FECHA_PAG = '2026-05-18'"), {ref}), 1);
    EXPECT_EQ(contar("Movimientos", q("Debe = 400 AND Fecha = '2026-05-18' AND Ref = ? AND "
                                      "Detalle = 'Proveedor de prueba a cuenta  S/F. Nro.123'"),
                     {ref}),
              1);
    // The supplier's balance starts at -1000 in the constructor, and the 400 paid brings it to
    // -600.
    EXPECT_EQ(contar("CtaProveedores", q("CONCEPTO = 'Pago a cuenta F. Nro.123' AND HABER = 400 AND SALDO = -600 AND COD = ?"), {ref}), 1);
    // The invoice paid in part stays listed with what it still owes.
    ASSERT_EQ(ventana->DBGrid2->rowCountShown(), 2);
    EXPECT_EQ(ventana->DBGrid2->cellText(0, 8), q("600.00"));

    // The printed total is what the two listed invoices still owe: 600.00 + 300.00 = 900.00.
    const QString impreso = TextoDeVistaPrevia([this] { QTest::mouseClick(ventana->BtnImprimir, Qt::LeftButton); });
    for (const char *texto : {"FACTURAS A PAGAR", "A PAGAR", "Proveedor de prueba", "00000123", "600.00", "$ 900.00"})
        EXPECT_TRUE(impreso.contains(q(texto))) << texto << "\n" << impreso.toStdString();

    ventana->RBEdificio->setChecked(true);
    EXPECT_TRUE(ventana->CBEdificio->isEnabled());
    // Building 5 is the one selected at first and both unpaid invoices are its own, so switching
    // the filter on hides neither.
    EXPECT_EQ(ventana->DBGrid2->rowCountShown(), 2);
    ventana->CBEdificio->setCurrentIndex(1);
    emit ventana->CBEdificio->activated(1);
    EXPECT_TRUE(ventana->PanelVacio->isVisible());
    // The window filters dm.Gastos, which is shared with the rest of the program, so hiding it has
    // to take the filter off again.
    ventana->hide();
    EXPECT_FALSE(dm.Gastos->isFiltered());
}

TEST_F(VentanaDePagos, ConVariasElegidasElEfectivoYElChequeProponenLaFacturaBajoElCursor)
{
    factura(300, 1);
    factura(500, 2);
    abrir();
    elegirProveedor();
    clic(0);
    // The Ctrl click selects both rows and leaves the cursor on the second, the invoice of 500.
    clic(1, Qt::ControlModifier);
    double efectivo = 0, cheque = 0;
    AlAbrirse<TFormConfirmaPago>([&](TFormConfirmaPago &d) {
        efectivo = d.EditMonto->value();
        QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
    });
    QTest::mouseClick(ventana->BtnEfectivo, Qt::LeftButton);
    AlAbrirse<TFormConfirmaCheque>([&](TFormConfirmaCheque &d) {
        cheque = d.EditImporte->value();
        QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
    });
    QTest::mouseClick(ventana->BtnCheque, Qt::LeftButton);
    // Neither 300 + 500 = 800 nor the first row's 300: the amount comes from the row under the
    // cursor alone.
    EXPECT_DOUBLE_EQ(efectivo, 500);
    EXPECT_DOUBLE_EQ(cheque, 500);
    // The condition is true of every row, so this counts the whole table: two cancelled dialogs
    // recorded nothing.
    EXPECT_EQ(contar("Movimientos", q("1 = 1")), 0);
}

TEST_F(VentanaDePagos, ElChequeSeFechaPorDiasOEsDelDiaYElDepositoPideUnaCuenta)
{
    const double ref = factura(1000);
    factura(700, 124, QDate(2026, 6, 30), 6);
    abrir();
    elegirProveedor();
    clic(0);
    QDate alMostrar, aTreintaDias;
    QString edificio;
    AlAbrirse<TFormConfirmaCheque>([&](TFormConfirmaCheque &d) {
        alMostrar = d.DateCobro->date();
        edificio = d.LabelEdificio->text();
        // Choosing 7 first makes the later 30 a real change. The combo gives no signal when it is
        // set to the text it already has, and the date opens at 30 days.
        d.ComboBox1->setCurrentText(q("7"));
        d.ComboBox1->setCurrentText(q("30"));
        aTreintaDias = d.DateCobro->date();
        // Brings the date back from 19 June to the clock's 20 May, the date the movement is
        // expected to carry.
        QTest::mouseClick(d.BtnChequeDelDia, Qt::LeftButton);
        QTest::keyClicks(d.EditNumero, q("4455"));
        d.EditImporte->setValue(1000);
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(ventana->BtnCheque, Qt::LeftButton);
    // Thirty days from 20 May: 11 to the end of the month and 19 more give 19 June.
    EXPECT_EQ(alMostrar, QDate(2026, 6, 19));
    EXPECT_EQ(aTreintaDias, QDate(2026, 6, 19)); // a Friday
    EXPECT_EQ(edificio, q("Consorcio de prueba"));
    EXPECT_EQ(contar("Movimientos", q("Haber = 1000 AND Cuenta = 1001 AND Subcuenta = 40 AND Fecha = '2026-05-20'")), 1);
    EXPECT_EQ(contar("Gastos", q("REF = ? AND PAGADO <> 0"), {ref}), 1);
    ASSERT_EQ(ventana->DBGrid2->rowCountShown(), 1);

    // Building 6 has no bank account: neither a transfer nor a deposit can be accepted.
    clic(0);
    // Both start as true, so the test also fails if the dialog never opens and nothing is written
    // to them.
    bool aceptable = true, origenVisible = true;
    AlAbrirse<TFormConfirmaPagoTransfereciaDeposito>([&](TFormConfirmaPagoTransfereciaDeposito &d) {
        EXPECT_DOUBLE_EQ(d.EditImporte->value(), 700);
        EXPECT_EQ(d.DateCobro->date(), QDate(2026, 5, 20));
        origenVisible = d.CBAccounts->isVisible();
        aceptable = d.BtnAceptar->isEnabled();
        QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
    });
    QTest::mouseClick(ventana->BtnDepositos, Qt::LeftButton);
    EXPECT_FALSE(origenVisible);
    EXPECT_FALSE(aceptable);
    // The two rows are those of the cheque; the cancelled deposit adds none.
    EXPECT_EQ(contar("Movimientos", q("1 = 1")), 2);
}

// A person pays one invoice in cash, then the other two with an order: cash, a cheque they
// cancel, one whose number is no number, and one of today for the rest.
TEST_F(VentanaDePagos, UnaFacturaEnEfectivoYLasOtrasConUnaOrdenDePago)
{
    const double c = factura(1000, 3);
    const double a = factura(300, 1);
    const double b = factura(500, 2);
    abrir();
    elegirProveedor();
    // Row 0 is the invoice of 1000, and accepting the dialog unchanged pays the whole amount it
    // proposes. The rows left are 300 and 500, in that order.
    clic(0);
    AlAbrirse<TFormConfirmaPago>([](TFormConfirmaPago &d) { QTest::mouseClick(d.BtnAceptar, Qt::LeftButton); });
    QTest::mouseClick(ventana->BtnEfectivo, Qt::LeftButton);
    EXPECT_EQ(contar("Gastos", q("REF = ? AND PAGADO <> 0"), {c}), 1);
    ASSERT_EQ(ventana->DBGrid2->rowCountShown(), 2);

    clic(0);
    clic(1, Qt::ControlModifier);
    EXPECT_TRUE(ventana->BtnOP->isEnabled());
    // One answer for the notice about the cheque's number and one for the confirmation of the
    // order. The question asked when a payment is deleted has a script of its own further down, so
    // it neither uses up these answers nor appears among these messages.
    ui::ScriptedAnswers respuestas({ui::Answer::Ok, ui::Answer::Yes});
    QStringList facturas;
    QString cantidad, total, pagadoTrasCancelar;
    bool aceptableDeMas = true;
    AlAbrirse<TFormNewOrdenDePago>([&](TFormNewOrdenDePago &d) {
        for (int i = 0; i < d.LVFacturas->topLevelItemCount(); ++i)
            facturas << d.LVFacturas->topLevelItem(i)->text(4);
        cantidad = d.LabelQty->text();
        total = d.LabelTotal->text();
        EXPECT_FALSE(d.BtnAceptar->isEnabled());
        AlAbrirse<TFormConfirmaPago>([](TFormConfirmaPago &p) {
            // With nothing paid yet, the whole of the order is proposed: 300 + 500 = 800.
            EXPECT_DOUBLE_EQ(p.EditMonto->value(), 800);
            p.EditMonto->setValue(500);
            QTest::mouseClick(p.BtnAceptar, Qt::LeftButton);
        });
        QTest::mouseClick(d.BtnEfectivo, Qt::LeftButton);
        AlAbrirse<TFormConfirmaCheque>([](TFormConfirmaCheque &p) { QTest::mouseClick(p.BtnCancelar, Qt::LeftButton); });
        QTest::mouseClick(d.BtnCheque, Qt::LeftButton);
        // Read between dialogs, to show that the cancelled cheque left the 500.00 in cash as the
        // only payment.
        pagadoTrasCancelar = d.LabelTotalPagado->text();
        // A number that is no number keeps the dialog with it, to be mended or cancelled.
        AlAbrirse<TFormConfirmaCheque>([](TFormConfirmaCheque &p) {
            p.EditNumero->setText(q("12a"));
            QTest::mouseClick(p.BtnChequeDelDia, Qt::LeftButton);
            QTest::mouseClick(p.BtnAceptar, Qt::LeftButton);
            EXPECT_TRUE(p.isVisible());
            EXPECT_EQ(p.EditNumero->text(), q("12a"));
            QTest::mouseClick(p.BtnCancelar, Qt::LeftButton);
        });
        QTest::mouseClick(d.BtnCheque, Qt::LeftButton);
        // More than what is left cannot be accepted.
        AlAbrirse<TFormConfirmaPago>([](TFormConfirmaPago &p) {
            // After 500 of 800 there are 300 left, so 301 goes one over. The payment dialog takes
            // it and the row is added; it is the order's own BtnAceptar that must stay disabled.
            p.EditMonto->setValue(301);
            QTest::mouseClick(p.BtnAceptar, Qt::LeftButton);
        });
        QTest::mouseClick(d.BtnEfectivo, Qt::LeftButton);
        aceptableDeMas = d.BtnAceptar->isEnabled();
        // Row 0 is the cash of 500 and row 1 the 301 in excess, the one to delete.
        d.LVPagos->setCurrentItem(d.LVPagos->topLevelItem(1));
        {
            ui::ScriptedAnswers borrar({ui::Answer::Yes});
            QTest::mouseClick(d.BtnBorrar, Qt::LeftButton);
        }
        AlAbrirse<TFormConfirmaCheque>([](TFormConfirmaCheque &p) {
            // With the 301 deleted, the balance proposed is 800 - 500 = 300 again.
            EXPECT_DOUBLE_EQ(p.EditImporte->value(), 300);
            p.EditNumero->setText(q("777"));
            QTest::mouseClick(p.BtnChequeDelDia, Qt::LeftButton);
            QTest::mouseClick(p.BtnAceptar, Qt::LeftButton);
        });
        QTest::mouseClick(d.BtnCheque, Qt::LeftButton);
        EXPECT_EQ(d.LVPagos->topLevelItem(1)->text(0), q("CHEQUE"));
        EXPECT_EQ(d.LVPagos->topLevelItem(1)->text(3), q("1001: Banco Nación"));
        EXPECT_TRUE(d.BtnAceptar->isEnabled());
        // Payments now come to 500 + 300 = 800, exactly the order's total, which is what enables
        // this button.
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(ventana->BtnOP, Qt::LeftButton);

    EXPECT_EQ(facturas, (QStringList{q("300.00"), q("500.00")}));
    EXPECT_EQ(cantidad, q("2 comprobantes"));
    EXPECT_EQ(total, q("$ 800.00"));
    EXPECT_EQ(pagadoTrasCancelar, q("$ 500.00"));
    EXPECT_FALSE(aceptableDeMas);
    QStringList textos;
    for (const ui::Message &m : respuestas.messages())
        textos << m.text;
    // The size is settled before the texts are read by position.
    ASSERT_EQ(textos.size(), 3);
    EXPECT_EQ(textos.at(0), q("El número de cheque debe ser numérico."));
    EXPECT_TRUE(textos.at(1).startsWith(q("Esta operación generará la Orden de Pago")));
    // The sample folder of a test has no templates: the order is kept all the same.
    EXPECT_EQ(textos.at(2), q("No se puede encontrar el archivo ") + carpeta.carpetaPrograma() + q("Reportes/OrdenDePago.QR2"));
    EXPECT_EQ(contar("OPago", q("ID = 1 AND TOTAL = 800 AND PROVEEDOR = 101")), 1);
    EXPECT_EQ(contar("Gastos", q("PAGADO <> 0 AND (REF = ? OR REF = ?)"), {a, b}), 2);
    // Only the cheque draws on the bank account 1001, and for its own 300, not for the order's
    // 800.
    EXPECT_EQ(contar("Movimientos", q("Haber = 300 AND Cuenta = 1001")), 1);
    EXPECT_TRUE(ventana->PanelVacio->isVisible());
}

// "Imprimir" prints the invoices the view shows: with nothing chosen the view is empty and the
// clerk is told so, instead of a list of every voucher of the folder.
TEST_F(VentanaDePagos, ImprimirSinFacturasALaVistaLoDiceYNoImprimeLasDeLaCarpeta)
{
    // Two unpaid invoices in different buildings, and no supplier chosen: there is something in
    // the folder that could be printed by mistake.
    factura(1000);
    factura(300, 124, QDate(2026, 7, 1), 6);
    abrir();
    bool impreso = false;
    // The preview is not expected. Should it open, the callback records it and closes it, so that
    // the test fails on its check and leaves no window behind.
    AlAbrirse<report::PreviewWindow>([&](report::PreviewWindow &vista) {
        impreso = true;
        vista.close();
    });
    ui::ScriptedAnswers respuestas;
    QTest::mouseClick(ventana->BtnImprimir, Qt::LeftButton);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("No hay elementos en esta vista"));
    EXPECT_FALSE(impreso);
}
