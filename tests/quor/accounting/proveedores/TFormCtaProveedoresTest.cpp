/*
 * Exercises the supplier account window as a person uses it: buttons are clicked, amounts are
 * typed into its dialogs, and the grid and the database are then compared with what was expected.
 * It also checks the printed statement, whose pages are built straight from the table without the
 * window. Since a click on a button runs the whole dialog, what is to be done inside is registered
 * beforehand with AlAbrirse, and the checks after the click see the finished operation. Columns 1
 * to 5 of the grid are building, concept, debit, credit and balance.
 */
#include "quor/accounting/proveedores/TFormCtaProveedores.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/proveedores/ReporteCtaProve.h"
#include "quor/accounting/proveedores/TFormAnticipoAProveedores.h"
#include "quor/accounting/proveedores/TFormModificaCtaCteProveedor.h"
#include "quor/accounting/proveedores/TFormNotasDCProve.h"
#include "quor/accounting/proveedores/TFormSaldoInicialProve.h"
#include "tests/quor/accounting/proveedores/ListadoEntero.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/MensajesMostrados.h"
#include "tests/support/VentanaActiva.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The account window over building 5 and supplier 101, shown and active as a user has it.
struct VentanaCuenta {
    VentanaCuenta() : carpeta(CarpetaDePrueba::Inicio::ConEdificio), dm(carpeta.dm())
    {
        // The advance dialog is expected to propose OTROS EGRESOS. A second rubro, entered before
        // it, shows that the proposal is not simply the first one.
        AgregarFila(dm.Rubros, {{"CODIGO", 3}, {"DESCRIPCION", q("LIMPIEZA")}});
        AgregarFila(dm.Rubros, {{"CODIGO", 9}, {"DESCRIPCION", q("OTROS EGRESOS")}});
    }
    // The window is created here and not in the constructor, so that a test can write its rows
    // first and have the window open on them.
    void mostrar()
    {
        ventana = std::make_unique<TFormCtaProveedores>();
        ventana->show();
        ventana->activateWindow();
        EXPECT_TRUE(EsperarVentanaActiva(ventana.get()));
    }
    // Hides the window while the data it uses still exists. The tests of the printed statement
    // never create one, hence the check.
    ~VentanaCuenta()
    {
        if (ventana)
            ventana->hide();
    }
    // Types key by key, as a user does, so that the box reacts as in real use. Selecting
    // everything first makes the new text replace the old.
    static void escribir(QLineEdit *edit, const QString &texto)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }
    // The grid's column as the user reads it, top to bottom.
    QStringList columna(int c) const
    {
        QStringList textos;
        for (int fila = 0; fila < ventana->DBGrid1->rowCountShown(); ++fila)
            textos << ventana->DBGrid1->cellText(fila, c);
        return textos;
    }

    // The order matters: members are destroyed from the last to the first, so the window goes
    // before the database folder that dm refers to.
    CarpetaDePrueba carpeta;
    TDM1 &dm;
    std::unique_ptr<TFormCtaProveedores> ventana;
};

} // namespace

TEST(TFormCtaProveedores, APersonEntersTheOpeningBalanceANoteAnAdvanceAndDeletesAPayment)
{
    VentanaCuenta v;
    v.mostrar();
    EXPECT_EQ(v.ventana->windowTitle(), q("Cta.Cte. Proveedores"));
    EXPECT_EQ(v.ventana->CBProveedores->currentText(), q("Proveedor de prueba"));
    // The account starts empty, so the window shows its empty panel instead of the grid and offers
    // nothing to delete.
    EXPECT_TRUE(v.ventana->PanelVacio->isVisible());
    EXPECT_FALSE(v.ventana->DBGrid1->isVisible());
    EXPECT_FALSE(v.ventana->BtnBorrar->isEnabled());
    EXPECT_FALSE(v.ventana->LabelSaldos->isEnabled());

    AlAbrirse<TFormSaldoInicialProve>([](TFormSaldoInicialProve &d) {
        EXPECT_EQ(d.LabelProveName->text(), q("Proveedor de prueba"));
        EXPECT_EQ(d.EditConcepto->text(), q("Saldo inicial"));
        // The opening balance cannot be accepted until an amount is typed, unlike the other
        // dialogs, which tell the user on "Aceptar".
        EXPECT_FALSE(d.BtnAceptar->isEnabled());
        VentanaCuenta::escribir(d.EditMonto, q("-1000"));
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(v.ventana->LabelSaldoInicial, Qt::LeftButton);
    EXPECT_TRUE(v.ventana->DBGrid1->isVisible());
    EXPECT_FALSE(v.ventana->PanelVacio->isVisible());
    // The -1000 typed is shown as a debit of 1,000.00, with the sign only in the balance.
    EXPECT_EQ(v.columna(3), (QStringList{q("1,000.00")}));
    EXPECT_EQ(v.columna(5), (QStringList{q("-1,000.00")}));

    AlAbrirse<TFormNotasDCProve>([](TFormNotasDCProve &d) {
        EXPECT_EQ(d.CBEdificio->currentText(), q("Consorcio de prueba"));
        d.RBCredito->click();
        VentanaCuenta::escribir(d.EditDetalles, q("Bonificacion"));
        VentanaCuenta::escribir(d.EditImporte, q("200"));
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(v.ventana->BtnNotas, Qt::LeftButton);

    AlAbrirse<TFormAnticipoAProveedores>([](TFormAnticipoAProveedores &d) {
        EXPECT_EQ(d.EditImporte->text(), q("0"));
        // The proposed rubro is the one with code 9, which the movement checked further down
        // carries as Subcuenta.
        EXPECT_EQ(d.CBRubro->currentText(), q("OTROS EGRESOS"));
        EXPECT_EQ(d.CBCuenta->currentText(), q("Expensas comunes"));
        VentanaCuenta::escribir(d.EditDetalles, q("Materiales"));
        VentanaCuenta::escribir(d.EditImporte, q("300"));
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(v.ventana->BtnAnticipos, Qt::LeftButton);
    EXPECT_EQ(v.columna(2), (QStringList{q("Saldo inicial"), q("Bonificacion"), q("Materiales")}));
    EXPECT_EQ(v.columna(4), (QStringList{QString(), q("200.00"), q("300.00")}));
    // The credit note and the advance both reduce the debt: -1000 + 200 = -800, then -800 + 300 =
    // -500.
    EXPECT_EQ(v.columna(5), (QStringList{q("-1,000.00"), q("-800.00"), q("-500.00")}));
    EXPECT_EQ(Contar(v.dm.Movimientos, q("Movimientos"), q("Debe = 300 AND Moneda = 101 AND Ref = -1 AND Subcuenta = 9")), 1);
    {
        // A second opening balance is refused with a message, and no dialog has to be answered.
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(v.ventana->LabelSaldoInicial, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("Ya existe un saldo inicial para este proveedor"));
    }

    // An invoice of 1000 paid 400 in cash, entered meanwhile by the voucher window.
    AgregarFila(v.dm.Gastos, {{"REF", 7}, {"EDIFICIO", 5}, {"PROVEEDOR", 101}, {"IMPORTE", 1000}, {"SALDO", 600}, {"PAGADO", false}});
    AgregarFila(v.dm.Movimientos, {{"Edificio", 5}, {"Periodo", 1}, {"Debe", 400}, {"Ref", 7}});
    const double pago = v.dm.Movimientos->fieldByName(q("NroOp"))->asFloat();
    // The balances continue those on screen: -500 - 1000 = -1500, and -1500 + 400 = -1100 after
    // the payment.
    AgregarFila(v.dm.CtaProveedores, {{"PROVEEDOR", 101}, {"NROOP", 3}, {"COD", 7}, {"DEBE", 1000}, {"SALDO", -1500}});
    AgregarFila(v.dm.CtaProveedores, {{"PROVEEDOR", 101}, {"NROOP", 4}, {"COD", 7}, {"HABER", 400}, {"SALDO", -1100}, {"CONTABLE", pago}});
    // These rows were written behind the window, so the table is read again before the cursor goes
    // to the last one, the payment.
    v.dm.CtaProveedores->refresh();
    v.dm.CtaProveedores->last();
    {
        ui::ScriptedAnswers si({ui::Answer::Yes});
        QTest::mouseClick(v.ventana->BtnBorrar, Qt::LeftButton);
        // One question only: the plan for a payment brings no text of its own, so just the general
        // confirmation is asked.
        ASSERT_EQ(si.messages().size(), 1);
    }
    // The 400 goes back to the invoice, 600 + 400 = 1000, and the check below finds its movement
    // gone.
    EXPECT_EQ(Contar(v.dm.Gastos, q("Gastos"), q("REF = 7 AND SALDO = 1000 AND PAGADO = 0")), 1);
    EXPECT_EQ(Contar(v.dm.Gastos, q("Movimientos"), q("NroOp = ?"), {pago}), 0);
    EXPECT_EQ(v.columna(5), (QStringList{q("-1,000.00"), q("-800.00"), q("-500.00"), q("-1,500.00")}));

    // With its whole amount owed again, the invoice goes with its row once the user agrees.
    v.dm.CtaProveedores->last();
    {
        // An invoice asks twice: the general confirmation first, then the warning that its voucher
        // goes too. With a single answer the deletion would not be confirmed to the end.
        ui::ScriptedAnswers si({ui::Answer::Yes, ui::Answer::Yes});
        QTest::mouseClick(v.ventana->BtnBorrar, Qt::LeftButton);
        ASSERT_EQ(si.messages().size(), 2);
        EXPECT_EQ(si.last().text, q("Esta operación también borrará el comprobante de gastos.\r¿Desea proceder?"));
    }
    EXPECT_EQ(Contar(v.dm.Gastos, q("Gastos"), q("1 = 1")), 0);
    EXPECT_EQ(v.columna(5), (QStringList{q("-1,000.00"), q("-800.00"), q("-500.00")}));
}

TEST(TFormCtaProveedores, ModifyingAsksForABuildingAndCarriesTheBalances)
{
    VentanaCuenta v;
    // This row has no building, so the dialog opens with none chosen and must not accept until one
    // is. The second row has one, and is there to see its balance carried.
    AgregarFila(v.dm.CtaProveedores, {{"PROVEEDOR", 101}, {"NROOP", 1}, {"COD", 0}, {"HABER", 100}, {"SALDO", 100},
                                      {"CONCEPTO", q("Nota")}, {"FECHA", QDate(2026, 2, 1)}});
    AgregarFila(v.dm.CtaProveedores, {{"PROVEEDOR", 101}, {"NROOP", 2}, {"COD", 0}, {"DEBE", 30}, {"SALDO", 70},
                                      {"EDIFICIO", 5}, {"FECHA", QDate(2026, 2, 2)}});
    v.mostrar();
    v.dm.CtaProveedores->first();
    AlAbrirse<TFormModificaCtaCteProveedor>([](TFormModificaCtaCteProveedor &d) {
        EXPECT_EQ(d.CBEdificios->currentIndex(), -1);
        EXPECT_EQ(d.EditMonto->text(), q("100.00"));
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
        // Refused for the building alone: the amount of 100.00 was valid. The dialog stays open,
        // so the same visit can mend it.
        EXPECT_EQ(respuestas.last().text, q("Debe elegir un consorcio."));
        EXPECT_TRUE(d.isVisible());
        d.CBEdificios->setCurrentIndex(d.CBEdificios->findText(q("Consorcio de prueba")));
        VentanaCuenta::escribir(d.EditMonto, q("150"));
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(v.ventana->BtnEditar, Qt::LeftButton);
    EXPECT_EQ(v.columna(1), (QStringList{q("Consorcio de prueba"), q("Consorcio de prueba")}));
    // The first row goes from 100 to 150 and the second follows: 150 - 30 = 120.
    EXPECT_EQ(v.columna(5), (QStringList{q("150.00"), q("120.00")}));
}

// Each dialog of the account reads its amount before it closes: a mistyped amount is told over
// the dialog, which keeps the text and the focus on the box, writes nothing, and the mended
// amount is the one written.
TEST(TFormCtaProveedores, AMistypedAmountIsToldInItsDialogWhichKeepsTheTextUntilItIsMended)
{
    VentanaCuenta v;
    v.mostrar();
    TFormCtaProveedores &w = *v.ventana;
    // Rows of the account and of the ledger added together, so that one comparison shows whether
    // either table was written.
    const auto escrito = [&] {
        return Contar(v.dm.CtaProveedores, q("CtaProveedores"), q("1 = 1")) + Contar(v.dm.Movimientos, q("Movimientos"), q("1 = 1"));
    };
    // The cases run in this order on one window and build on each other: the last one modifies the
    // advance that the third wrote. The boxes can be named in advance because the window already
    // holds its dialogs before they are opened.
    const struct {
        const char *dialogo;
        QPushButton *boton;
        QLineEdit *importe;
        const char *mal, *dicho, *bien;
    } casos[] = {
        {"Saldo inicial", w.LabelSaldoInicial, w.FormSaldoInicialProve->EditMonto, "2o000", "\"2o000\" no es un importe válido.",
         "-1000"},
        {"Notas", w.BtnNotas, w.FormNotasDCProve->EditImporte, "1500,50",
         "'1500,50': el separador decimal es el punto (1500.50).", "200"},
        {"Anticipos", w.BtnAnticipos, w.FormAnticipoAProveedores->EditImporte, "3x0", "\"3x0\" no es un importe válido.", "300"},
        {"Modificar", w.BtnEditar, w.FormModificaCtaCteProveedor->EditMonto, "15o", "\"15o\" no es un importe válido.", "150"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.dialogo);
        // Taken anew for each dialog, since the case before it has written its row by then.
        const int antes = escrito();
        MensajesMostrados mensajes;
        // Asking for the base class lets one handler serve the four dialogs.
        AlAbrirse<DialogoDeCuenta>([&](DialogoDeCuenta &d) {
            VentanaCuenta::escribir(c.importe, q(c.mal));
            QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
            // Checked while the dialog is still open, so the message was shown over it and not
            // after it closed.
            EXPECT_EQ(mensajes.textos, QStringList{q(c.dicho)});
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(c.importe->text(), q(c.mal));
            EXPECT_EQ(d.focusWidget(), c.importe);
            // The whole text is selected, so whatever is typed next replaces the mistaken amount.
            EXPECT_EQ(c.importe->selectedText(), q(c.mal));
            EXPECT_EQ(escrito(), antes);
            VentanaCuenta::escribir(c.importe, q(c.bien));
            QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        });
        QTest::mouseClick(c.boton, Qt::LeftButton);
        // Still one message after the mended amount was accepted, so the second "Aceptar" told
        // nothing.
        EXPECT_EQ(mensajes.textos.size(), 1);
    }
    // The opening debt, a debit note and the advance as mended.
    EXPECT_EQ(v.columna(3), (QStringList{q("1,000.00"), q("200.00"), QString()}));
    // The advance was entered as 300 and then modified to 150. The note, on which no side was
    // chosen, went to the debit column.
    EXPECT_EQ(v.columna(4), (QStringList{QString(), QString(), q("150.00")}));
    // -1000 - 200 = -1200, then -1200 + 150 = -1050.
    EXPECT_EQ(v.columna(5), (QStringList{q("-1,000.00"), q("-1,200.00"), q("-1,050.00")}));
    EXPECT_EQ(Contar(v.dm.Movimientos, q("Movimientos"), q("Debe = 150 AND Moneda = 101 AND Ref = -1")), 1);
    // The opening balance and the note write no movement, and modifying the advance changes its
    // own instead of adding another.
    EXPECT_EQ(Contar(v.dm.Movimientos, q("Movimientos"), q("1 = 1")), 1);
}

// An amount left empty in any of the account's dialogs is refused, and the dialog stays open with
// nothing written: it is no operation of 0.00. The opening balance's "Aceptar" waits for an
// amount; the others tell it.
TEST(TFormCtaProveedores, AnEmptyAmountIsToldInEveryDialogAndNothingIsWritten)
{
    VentanaCuenta v;
    // The row has its building, so in the modify dialog the empty amount is the only thing left to
    // refuse.
    AgregarFila(v.dm.CtaProveedores, {{"PROVEEDOR", 101}, {"NROOP", 1}, {"EDIFICIO", 5}, {"DEBE", 1000}, {"SALDO", -1000}});
    v.mostrar();
    TFormCtaProveedores &w = *v.ventana;
    const QStringList falta{q("Falta el importe: la casilla no puede quedar vacía.")};
    const struct {
        QPushButton *boton;
        QLineEdit *importe;
        QStringList dicho;
    } dialogos[] = {
        {w.LabelSaldoInicial, w.FormSaldoInicialProve->EditMonto, {}},
        {w.BtnNotas, w.FormNotasDCProve->EditImporte, falta},
        {w.BtnAnticipos, w.FormAnticipoAProveedores->EditImporte, falta},
        {w.BtnEditar, w.FormModificaCtaCteProveedor->EditMonto, falta},
    };
    for (const auto &c : dialogos) {
        SCOPED_TRACE(c.boton->text().toStdString());
        MensajesMostrados mensajes;
        // Starts as false, so a dialog that never opens fails the test as well.
        bool abierto = false;
        AlAbrirse<DialogoDeCuenta>([&](DialogoDeCuenta &d) {
            c.importe->setFocus();
            c.importe->selectAll();
            // The selected text is deleted with a key, because typing an empty text would send no
            // key at all and leave the box as it was.
            QTest::keyClick(c.importe, Qt::Key_Backspace);
            QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
            abierto = d.isVisible();
            // The state is noted first and the dialog is then cancelled, since the click that
            // opened it returns only once it closes.
            d.reject();
        });
        QTest::mouseClick(c.boton, Qt::LeftButton);
        EXPECT_TRUE(abierto);
        EXPECT_EQ(mensajes.textos.join(q("\n")).toStdString(), c.dicho.join(q("\n")).toStdString());
    }
    // Just the row entered at the start, and no movement below.
    EXPECT_EQ(Contar(v.dm.CtaProveedores, q("CtaProveedores"), q("1 = 1")), 1);
    EXPECT_EQ(Contar(v.dm.Movimientos, q("Movimientos"), q("1 = 1")), 0);
}

// An amount of 0 or less in a dialog that moves money is refused on "Aceptar", told once each time,
// and the dialog stays with what was typed in it; the amount mended, the row is written with it.
TEST(TFormCtaProveedores, AnAmountOfZeroOrLessKeepsTheDialogAndWhatWasTyped)
{
    VentanaCuenta v;
    AgregarFila(v.dm.CtaProveedores, {{"PROVEEDOR", 101}, {"NROOP", 1}, {"EDIFICIO", 5}, {"DEBE", 1000}, {"SALDO", -1000},
                                      {"CONCEPTO", q("Factura")}});
    v.mostrar();
    TFormCtaProveedores &w = *v.ventana;
    const struct {
        QPushButton *boton;
        QLineEdit *texto, *importe;
        const char *escrito;
    } dialogos[] = {
        {w.BtnNotas, w.FormNotasDCProve->EditDetalles, w.FormNotasDCProve->EditImporte, "Bonificacion"},
        {w.BtnAnticipos, w.FormAnticipoAProveedores->EditDetalles, w.FormAnticipoAProveedores->EditImporte, "Materiales"},
        {w.BtnEditar, w.FormModificaCtaCteProveedor->EditConcepto, w.FormModificaCtaCteProveedor->EditMonto, "Factura 12"},
    };
    for (const auto &c : dialogos) {
        SCOPED_TRACE(c.boton->text().toStdString());
        const int filas = Contar(v.dm.CtaProveedores, q("CtaProveedores"), q("1 = 1"));
        MensajesMostrados mensajes;
        QStringList quedan;
        AlAbrirse<DialogoDeCuenta>([&](DialogoDeCuenta &d) {
            VentanaCuenta::escribir(c.texto, q(c.escrito));
            // Three forms of an amount that moves no money: zero, a negative one, and zero written
            // with decimals.
            for (const char *importe : {"0", "-5", "0.00"}) {
                VentanaCuenta::escribir(c.importe, q(importe));
                QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
                // Notes the concept and the amount still in the boxes after each refusal, as in
                // "Materiales|-5". A dialog that closed would leave the list short.
                if (d.isVisible())
                    quedan << c.texto->text() + u'|' + c.importe->text();
            }
            VentanaCuenta::escribir(c.importe, q("200"));
            QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
            // Closes the dialog if the good amount was refused too, so the test goes on to its
            // checks instead of waiting.
            if (d.isVisible())
                d.reject();
        });
        QTest::mouseClick(c.boton, Qt::LeftButton);
        EXPECT_EQ(mensajes.textos, QStringList(3, q("El importe debe ser mayor que cero.")));
        EXPECT_EQ(quedan, (QStringList{q(c.escrito) + q("|0"), q(c.escrito) + q("|-5"), q(c.escrito) + q("|0.00")}));
        // The note and the modified invoice have their 200 in DEBE and the advance in HABER, so
        // either side will do.
        EXPECT_EQ(Contar(v.dm.CtaProveedores, q("CtaProveedores"), q("CONCEPTO = ? AND (DEBE = 200 OR HABER = 200)"), {q(c.escrito)}), 1);
        // A note or an advance adds one row, while modifying leaves the count as it was.
        EXPECT_EQ(Contar(v.dm.CtaProveedores, q("CtaProveedores"), q("1 = 1")), filas + (c.boton == w.BtnEditar ? 0 : 1));
        // Back to the first row, the invoice, so that the modify dialog opens on it and not on the
        // advance just written.
        v.dm.CtaProveedores->first();
    }
}

// A write the books refuse once "Aceptar" is clicked (the movement's period closed meanwhile by
// another workstation) is told, and the dialog stays with what was typed in it.
TEST(TFormCtaProveedores, ARefusedWriteKeepsTheDialogAndWhatWasTyped)
{
    VentanaCuenta v;
    AgregarFila(v.dm.Movimientos, {{"Edificio", 5}, {"Periodo", 1}, {"Haber", 300}, {"Moneda", 101}, {"Ref", -1}});
    // The movement's number links the account row to it. Without that link there would be no
    // period to find closed.
    const double contable = v.dm.Movimientos->fieldByName(q("NroOp"))->asFloat();
    AgregarFila(v.dm.CtaProveedores, {{"PROVEEDOR", 101}, {"NROOP", 1}, {"EDIFICIO", 5}, {"HABER", 300}, {"SALDO", 300},
                                      {"CONCEPTO", q("Anticipo")}, {"CONTABLE", contable}});
    v.mostrar();
    v.dm.CtaProveedores->first();
    MensajesMostrados mensajes;
    bool abierto = false;
    QString concepto;
    AlAbrirse<TFormModificaCtaCteProveedor>([&](TFormModificaCtaCteProveedor &d) {
        VentanaCuenta::escribir(d.EditConcepto, q("Anticipo corregido"));
        VentanaCuenta::escribir(d.EditMonto, q("350"));
        // The movement is closed while the dialog is open, after the window already allowed the
        // change. Only the check made on writing can notice it.
        ASSERT_TRUE(v.dm.Movimientos->findKey({contable}));
        ASSERT_TRUE(v.dm.Movimientos->edit());
        v.dm.Movimientos->fieldByName(q("Cerrada"))->setValue(true);
        ASSERT_TRUE(v.dm.Movimientos->post());
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
        // Whether the dialog is open and what its boxes hold are read before it is cancelled, as
        // the checks come after it has closed.
        abierto = d.isVisible();
        concepto = d.EditConcepto->text() + u'|' + d.EditMonto->text();
        d.reject();
    });
    QTest::mouseClick(v.ventana->BtnEditar, Qt::LeftButton);
    EXPECT_EQ(mensajes.textos, QStringList{q("Este movimiento afecta a un período contable\rque fue cerrado y no se puede modificar.")});
    EXPECT_TRUE(abierto);
    EXPECT_EQ(concepto, q("Anticipo corregido|350"));
    // The stored row keeps its first concept and amount: the refusal left no half of the change
    // behind.
    EXPECT_EQ(Contar(v.dm.CtaProveedores, q("CtaProveedores"), q("CONCEPTO = 'Anticipo' AND HABER = 300")), 1);
}

TEST(TFormCtaProveedores, TheStatementLeavesEmptySidesBlankAndAlternatesAcrossPrintings)
{
    VentanaCuenta v;
    AgregarFila(v.dm.CtaProveedores, {{"PROVEEDOR", 101}, {"NROOP", 1}, {"DEBE", 1000}, {"SALDO", -1000}});
    // A credit of 0.001 would print as 0.00, so it must be left blank, although it is not exactly
    // zero.
    AgregarFila(v.dm.CtaProveedores, {{"PROVEEDOR", 101}, {"NROOP", 2}, {"HABER", 0.001}, {"SALDO", -999.999}});
    // 9.999 is printed rounded, as 10.00. The balances add up: -999.999 + 9.999 = -990.
    AgregarFila(v.dm.CtaProveedores, {{"PROVEEDOR", 101}, {"NROOP", 3}, {"HABER", 9.999}, {"SALDO", -990}});
    // Prints the statement once and returns the background of each detail band with the visible
    // texts of those bands. It is called twice, to compare one printing with the next.
    const auto imprimir = [&] {
        QList<QRgb> colores;
        QStringList vistos;
        for (const report::Page &pagina : PaginasCtaProve(*v.dm.CtaProveedores, q("Proveedor de prueba"), q("Adm")))
            for (const report::PlacedBand &banda : pagina.bands)
                if (banda.kind == report::BandKind::Detail) {
                    colores << banda.color.rgb();
                    for (const report::PlacedItem &item : banda.items)
                        if (item.element.visible)
                            vistos << item.element.text;
                }
        return std::pair{colores, vistos};
    };
    const auto [primera, textos] = imprimir();
    EXPECT_TRUE(textos.contains(q("1000.00")));
    EXPECT_TRUE(textos.contains(q("10.00")));
    // The list is searched for a whole text, so "1000.00" and "10.00" do not count as "0.00".
    EXPECT_FALSE(textos.contains(q("0.00")));
    // Three rows printed: the next printing goes on where this one ended.
    const auto [segunda, _] = imprimir();
    // Both colours are opaque, as the printed ones must be for the comparison, since rgb includes
    // the alpha value.
    const QRgb blanco = QColor(Qt::white).rgb(), gris = QColor::fromRgb(15066597).rgb();
    ASSERT_EQ(primera.size(), 3);
    // The first colour is not assumed, because earlier printings decide it. Only the alternation
    // is checked.
    EXPECT_EQ(primera.value(1), primera.value(0) == blanco ? gris : blanco);
    EXPECT_EQ(primera.value(2), primera.value(0));
    // Three rows give, for instance, white, grey, white, so the next printing must begin with
    // grey. With an even number of rows, one that started afresh would look the same.
    EXPECT_EQ(segunda.value(0), primera.value(1));
}

TEST(TFormCtaProveedores, TheStatementPrintsLongConceptsAndAmountsWhole)
{
    VentanaCuenta v;
    const QString factura = q("F4711 (Consorcio Corrientes 137: Expensas comune");
    // Wide amounts on purpose. The negative balance is wider still than the debit, and the next
    // row continues it: -1234567.50 + 48500 = -1186067.50.
    AgregarFila(v.dm.CtaProveedores, {{"PROVEEDOR", 101}, {"NROOP", 1}, {"CONCEPTO", factura}, {"DEBE", 1234567.5}, {"SALDO", -1234567.5}});
    AgregarFila(v.dm.CtaProveedores,
                {{"PROVEEDOR", 101}, {"NROOP", 2}, {"CONCEPTO", q("Pago F. Nro.4711 Ch.00012345 c/B1: Banco Nación")}, {"HABER", 48500},
                 {"SALDO", -1186067.5}});
    const std::vector<report::Page> paginas = PaginasCtaProve(*v.dm.CtaProveedores, q("Ascensores del Plata S.A."), q("Adm"));
    // Checks that texts are whole and inside the page, while the search below checks that the
    // expected ones were printed at all.
    EsperarListadoEntero(paginas);
    const QStringList textos = TextosDelListado(paginas);
    for (const QString &texto : {factura, q("1234567.50"), q("-1234567.50"), q("48500.00"), q("-1186067.50")})
        EXPECT_TRUE(textos.contains(texto)) << texto.toStdString();
}

TEST(TFormCtaProveedores, TheTitleStripIsBoldAndLargerLikeTheOtherWindows)
{
    VentanaCuenta v;
    v.mostrar();
    // The strip is found by its object name, so renaming it in the window breaks this test and not
    // the compilation.
    const QLabel *titulo = v.ventana->findChild<QLabel *>(q("PanelTitulo"));
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->text(), q("Cta.Cte. Proveedores"));
    EXPECT_TRUE(titulo->font().bold());
    // Compared with the window's own font and not with a fixed size, so the test holds whatever
    // the base font is.
    EXPECT_GT(titulo->font().pointSizeF(), v.ventana->font().pointSizeF());
}
