#include "common/Dinero.h"
#include "platform/db/storage/Database.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/contable/TFormContable.h"
#include "quor/accounting/pagos/OrdenesDePago.h"
#include "quor/accounting/pagos/TFormConfirmaCheque.h"
#include "quor/accounting/pagos/TFormConfirmaPagoTransfereciaDeposito.h"
#include "quor/accounting/pagos/TFormPagos.h"
#include "quor/accounting/proveedores/ChequesDiferidos.h"
#include "quor/accounting/proveedores/CuentaDeProveedor.h"
#include "quor/accounting/proveedores/TFormModificaCtaCteProveedor.h"
#include "quor/accounting/proveedores/TFormCtaProveedores.h"
#include "quor/liquidation/novedades/TFormConfirmaPago.h"
#include "quor/liquidation/novedades/TFormModificarImporte.h"
#include "quor/liquidation/novedades/TFormNovedades.h"
#include "tests/quor/accounting/pagos/PagoDePrueba.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/FilasDeConsulta.h"
#include "tests/support/VentanaActiva.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The payment window ("Pagos a terceros") and the voucher window ("Ingreso de comprobantes de
// gastos") open over the payments' fixture, whose building 5 has one prorated column.
class ComprobantesPagados : public PagoDePrueba
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dm.Edificios->findKey({5}) && dm.Edificios->edit());
        dm.Edificios->fieldByName(q("COL_DESC1"))->setValue(q("Ordinarias"));
        dm.Edificios->fieldByName(q("COL1_FIJO"))->setValue(false);
        ASSERT_TRUE(dm.Edificios->post());
        pagos = std::make_unique<TFormPagos>();
        FormNovedades = novedades = new TFormNovedades;
    }
    void TearDown() override
    {
        delete novedades;
        FormNovedades = nullptr;
        FormConfirmaPago = nullptr;
    }

    // The payment window opened on the supplier's unpaid invoices, the only one under its cursor
    // paid with what `dialogo` does in the dialog `boton` opens, and the window closed.
    template <typename Dialogo> void pagar(QPushButton *TFormPagos::*boton, std::function<void(Dialogo &)> dialogo)
    {
        pagos->show();
        pagos->CBProveedor->setCurrentIndex(0);
        emit pagos->CBProveedor->activated(0);
        AlAbrirse<Dialogo>(std::move(dialogo));
        QTest::mouseClick(pagos.get()->*boton, Qt::LeftButton);
        pagos->hide();
    }
    void efectivo(double importe)
    {
        pagar<TFormConfirmaPago>(&TFormPagos::BtnEfectivo, [importe](TFormConfirmaPago &d) {
            d.EditMonto->setValue(importe);
            QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
        });
    }
    void cheque(double importe, const char *dias)
    {
        pagar<TFormConfirmaCheque>(&TFormPagos::BtnCheque, [importe, dias](TFormConfirmaCheque &d) {
            d.EditNumero->setText(q("4455"));
            d.ComboBox1->setCurrentText(q(dias));
            d.EditImporte->setValue(importe);
            QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
        });
    }
    void banco(double importe, bool transferencia)
    {
        pagar<TFormConfirmaPagoTransfereciaDeposito>(&TFormPagos::BtnDepositos,
                                                     [importe, transferencia](TFormConfirmaPagoTransfereciaDeposito &d) {
                                                         (transferencia ? d.RBTransferencia : d.RBDeposito)->setChecked(true);
                                                         d.EditCtaDestino->setText(q("CBU 123"));
                                                         d.EditImporte->setValue(importe);
                                                         QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
                                                     });
    }
    // The voucher window opened as a person opens it, the program's active window, on the last
    // voucher entered.
    void mostrarComprobantes()
    {
        novedades->show();
        novedades->activateWindow();
        ASSERT_TRUE(EsperarVentanaActiva(novedades));
    }
    // "Borrar" on the voucher the voucher window shows, confirmed: what the user is told besides,
    // one message a line.
    std::string borrarDesdeLaVentana()
    {
        mostrarComprobantes();
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        novedades->BtnBorrar->click();
        novedades->hide();
        QStringList textos;
        for (const ui::Message &m : respuestas.messages())
            textos << m.text;
        textos.removeFirst(); // the confirmation
        return textos.join(q("\n")).toStdString();
    }
    // What the books keep: the ledger, the supplier's account, the deferred cheques and the
    // record of payments, row counts.
    std::string libros()
    {
        QStringList cuentas;
        for (const char *tabla : {"Gastos", "Movimientos", "CtaProveedores", "Diferidos", "RegistroDePagos"})
            cuentas << q("%1 %2").arg(q(tabla)).arg(contar(tabla, q("1 = 1")));
        return cuentas.join(q(", ")).toStdString();
    }

    const sys::Clock::Override ahora{QDateTime(QDate(2026, 5, 20), QTime(10, 0))};
    std::unique_ptr<TFormPagos> pagos;
    TFormNovedades *novedades = nullptr;
};

qint64 D(double importe)
{
    return Dinero::ADiezmilesimos(importe);
}

} // namespace

// Every way of paying a voucher of 1,000.00, then "Borrar" in the voucher window: the voucher goes
// with everything its payments wrote, and the ledger, the bank account's movements, the supplier's
// account and the cheques are as they were before it was entered.
TEST_F(ComprobantesPagados, BorrarUnComprobanteQuitaTodoLoQueEscribieronSusPagos)
{
    const struct {
        const char *forma;
        std::function<void(double ref)> pagar;
    } formas[] = {
        {"efectivo", [this](double) { efectivo(1000); }},
        {"cheque del día", [this](double) { cheque(1000, "0"); }},
        {"cheque diferido", [this](double) { cheque(1000, "30"); }},
        {"cheque diferido pagado",
         [this](double) {
             cheque(1000, "30");
             ASSERT_TRUE(dm.Diferidos->first());
             RegistrarComoPagado(dm, QDateTime(QDate(2026, 6, 19), QTime(9, 0)));
         }},
        {"transferencia", [this](double) { banco(1000, true); }},
        {"depósito", [this](double) { banco(1000, false); }},
        {"efectivo y transferencia",
         [this](double) {
             efectivo(400);
             banco(600, true);
         }},
        {"efectivo y depósito",
         [this](double) {
             efectivo(400);
             banco(600, false);
         }},
        {"orden de pago con todos los medios",
         [this](double ref) {
             OrdenDePago orden{QDate(2026, 5, 20), 101, q("Proveedor de prueba"), {}, -1,
                               {{ref, q("Consorcio de prueba"), QDate(2026, 5, 1), q("F 123"), q("Reparación"), D(1000)}}, {}};
             orden.medios = {{q("EFECTIVO"), QDate(2026, 5, 20), {}, {}, D(100), {}, -1},
                             {q("DEPOSITO"), QDate(2026, 5, 20), {}, q("CBU 123"), D(200), {}, -1},
                             {q("TRANSFER."), QDate(2026, 5, 20), {}, q("De 1001: Banco Nación a CBU 123"), D(300), 1001, 5},
                             {q("CHEQUE"), QDate(2026, 5, 20), q("777"), q("1001: Banco Nación"), D(150), 1001, 5},
                             {q("CHEQUE DIF."), QDate(2026, 6, 30), q("778"), q("1001: Banco Nación"), D(250), 1001, 5}};
             EmitirOrdenDePago(dm, orden);
         }},
    };
    const std::string antes = libros();
    for (const auto &forma : formas) {
        SCOPED_TRACE(forma.forma);
        const double ref = factura(1000);
        forma.pagar(ref);
        ASSERT_GT(contar("Movimientos", q("1 = 1")) + contar("Diferidos", q("1 = 1")), 0);
        ASSERT_EQ(contar("Gastos", q("REF = ? AND PAGADO <> 0"), {ref}), 1);

        EXPECT_EQ(borrarDesdeLaVentana(), "");
        EXPECT_EQ(libros(), antes);
        EXPECT_TRUE(novedades->LabelRef->text().isEmpty());
    }
}

// A folder of an earlier version: its payments noted nothing in the record and its transfers'
// expenses carry no reference. A payment's own row in the supplier's account still names a
// movement, and the expense its writer booked just before an extraction is found when it holds
// the payment; what cannot be found so is deleted around and told, never left silently.
TEST_F(ComprobantesPagados, LosPagosDeUnaVersionAnteriorSeEncuentranPorSuFilaOSeAvisan)
{
    const QString sinHallar = q("Se borró el comprobante.\rNo se encontró lo siguiente, que una versión anterior del programa "
                                "asentó sin anotarlo con su pago:\r- %1\rBúsquelo en \"Consulta contable\" y, si corresponde, "
                                "bórrelo desde \"Ingresar movimientos\".");
    const struct {
        const char *caso;
        std::function<void()> pagar;
        const char *despues; // what else changed the books since
        QString aviso;
        int quedan;          // the movements left in the ledger
    } casos[] = {
        {"transferencia", [this] { banco(1000, true); }, "", {}, 0},
        {"cheque del día", [this] { cheque(1000, "0"); }, "", {}, 0},
        {"efectivo y depósito",
         [this] {
             efectivo(400);
             banco(600, false);
         },
         "",
         {},
         0},
        {"transferencia cuyo gasto se corrigió a mano", [this] { banco(1000, true); },
         "UPDATE Movimientos SET Debe = 999 WHERE Debe = 1000",
         sinHallar.arg(q("el movimiento del gasto que acompaña a la extracción 2 (1,000.00 del 20/05/2026)")), 1},
        {"cheque diferido ya pagado",
         [this] {
             cheque(1000, "30");
             ASSERT_TRUE(dm.Diferidos->first());
             RegistrarComoPagado(dm, QDateTime(QDate(2026, 6, 19), QTime(9, 0)));
         },
         "", sinHallar.arg(q("los movimientos del cheque diferido número 4455, registrado como pagado")), 2},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        factura(1000);
        caso.pagar();
        ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM RegistroDePagos")));
        ASSERT_TRUE(dm.Database1->execute(q("UPDATE Movimientos SET Ref = NULL")));
        if (*caso.despues)
            ASSERT_TRUE(dm.Database1->execute(q(caso.despues)));

        EXPECT_EQ(borrarDesdeLaVentana(), caso.aviso.toStdString());
        EXPECT_EQ(contar("Movimientos", q("1 = 1")), caso.quedan);
        EXPECT_EQ(libros(), q("Gastos 0, Movimientos %1, CtaProveedores 0, Diferidos 0, RegistroDePagos 0").arg(caso.quedan).toStdString());
        ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM Movimientos")));
    }
}

// A payment order's transfer paid two vouchers: its extraction is a payment of both, which does
// not split. Neither "Borrar" nor "Modificar Importe" of one of them changes anything, and both
// say which voucher shares it.
TEST_F(ComprobantesPagados, UnPagoDeVariosComprobantesNoSeBorraNiCambiaParaUnoSolo)
{
    // Each voucher debited to the supplier's account, as the voucher window enters it.
    const double a = factura(300, 1);
    AgregarFila(dm.CtaProveedores, {{"PROVEEDOR", 101}, {"COD", a}, {"DEBE", 300}, {"SALDO", -300}});
    const double b = factura(500, 2);
    AgregarFila(dm.CtaProveedores, {{"PROVEEDOR", 101}, {"COD", b}, {"DEBE", 500}, {"SALDO", -800}});
    OrdenDePago orden{QDate(2026, 5, 20), 101, q("Proveedor de prueba"), {}, -1,
                      {{a, {}, {}, {}, {}, D(300)}, {b, {}, {}, {}, {}, D(500)}},
                      {{q("TRANSFER."), QDate(2026, 5, 20), {}, q("De 1001: Banco Nación a CBU 123"), D(800), 1001, 5}}};
    EmitirOrdenDePago(dm, orden);
    const std::string antes = libros();
    const QString negativa = q("El comprobante 2 se pagó junto con el comprobante 1 con un mismo cheque, cheque diferido o "
                               "transferencia de una orden de pago: ese pago no se reparte entre ellos, y no se puede borrar "
                               "ni cambiar de importe para uno solo. No se cambió nada; si el comprobante está mal, corrija sus "
                               "datos con \"Editar\".");
    EXPECT_EQ(borrarDesdeLaVentana(), (q("No se pudo borrar el comprobante; no se borró nada.\r") + negativa).toStdString());
    EXPECT_EQ(libros(), antes);

    mostrarComprobantes();
    ui::ScriptedAnswers respuestas;
    AlAbrirse<TFormModificarImporte>([](TFormModificarImporte &dialogo) {
        dialogo.EditNuevo->setValue(450);
        QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
        // The refusal leaves the dialog with what was typed; the clerk gives up.
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_NEAR(dialogo.EditNuevo->value(), 450, 0.001);
        dialogo.reject();
    });
    novedades->PopupMenu3Popup();
    novedades->ModificarImporte1->trigger();
    ASSERT_EQ(respuestas.messages().size(), 1) << libros();
    EXPECT_EQ(respuestas.last().text.toStdString(), (q("No se pudo cambiar el comprobante.\r") + negativa).toStdString());
    EXPECT_EQ(libros(), antes);
    EXPECT_EQ(contar("Gastos", q("IMPORTE = 500")), 1);
}

// One payment deleted, from "Ingresar movimientos" on the one of its movements the supplier's
// account does not name (a transfer's expense) or from the supplier's account on its row: the
// payment goes whole, and only it; the voucher owes its amount again.
TEST_F(ComprobantesPagados, BorrarUnPagoLoQuitaEnteroDesdeElLibroODesdeLaCuentaDelProveedor)
{
    const double ref = factura(1000);
    efectivo(400);
    banco(600, true);
    ASSERT_EQ(contar("Movimientos", q("NroOp = 2 AND Debe = 600 AND Ref = ?"), {ref}), 1);
    const auto comprobante = [this, ref] {
        return consultar(q("SELECT SALDO FROM Gastos WHERE REF = ? AND PAGADO = 0"), {ref}).toDouble();
    };

    FormContable = new TFormContable;
    FormContable->show();
    ASSERT_TRUE(dm.Movimientos->locate(q("NroOp"), {2}));
    {
        ui::ScriptedAnswers respuestas({ui::Answer::Yes, ui::Answer::Yes});
        FormContable->BtnBorrar->click();
        ASSERT_EQ(respuestas.messages().size(), 2);
        EXPECT_EQ(respuestas.last().text, q("También se borrará este pago de la cta.cte.del proveedor. ¿Desea continuar?"));
    }
    delete FormContable;
    FormContable = nullptr;
    EXPECT_EQ(contar("Movimientos", q("1 = 1")), 1);
    EXPECT_EQ(contar("Movimientos", q("NroOp = 1 AND Debe = 400")), 1);
    EXPECT_EQ(contar("CtaProveedores", q("1 = 1")), 1);
    EXPECT_EQ(contar("RegistroDePagos", q("MOVIMIENTO = 1")), 1);
    EXPECT_DOUBLE_EQ(comprobante(), 600);

    TFormCtaProveedores cuenta;
    cuenta.show();
    ASSERT_TRUE(dm.CtaProveedores->findKey({101, 1}));
    {
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        cuenta.BtnBorrar->click();
        EXPECT_EQ(respuestas.messages().size(), 1);
    }
    cuenta.hide();
    EXPECT_EQ(libros(), "Gastos 1, Movimientos 0, CtaProveedores 0, Diferidos 0, RegistroDePagos 0");
    EXPECT_DOUBLE_EQ(comprobante(), 1000);
}

// A voucher paid by transfer, changed in the voucher window: its payment changes whole.
// "Modificar Importe" pays the new amount out of the bank account and into the expense (the
// extraction stays an extraction), and a new rubro moves the expense, never the extraction off
// its bank account.
TEST_F(ComprobantesPagados, CambiarUnComprobantePagadoLlevaSuPagoEntero)
{
    AgregarFila(dm.Rubros, {{"CODIGO", 30}, {"DESCRIPCION", q("LIMPIEZA")}});
    const double ref = factura(1000);
    AgregarFila(dm.CtaProveedores, {{"PROVEEDOR", 101}, {"COD", ref}, {"DEBE", 1000}, {"SALDO", -1000}});
    banco(1000, true);

    mostrarComprobantes();
    novedades->PopupMenu3Popup();
    AlAbrirse<TFormModificarImporte>([](TFormModificarImporte &dialogo) {
        dialogo.EditNuevo->setValue(1200);
        QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
    });
    novedades->ModificarImporte1->trigger();
    novedades->activateWindow(); // back from the dialog
    ASSERT_TRUE(EsperarVentanaActiva(novedades));
    {
        ui::ScriptedAnswers respuestas({ui::Answer::Ok}); // the amount of a voucher with a payment stays
        novedades->BtnEditar->click();
    }
    novedades->CBRubro->setCurrentIndex(novedades->CBRubro->findText(q("LIMPIEZA")));
    novedades->CBColumnas->setCurrentIndex(0);
    novedades->BtnAceptar->click();
    novedades->hide();

    db::Database &base = *dm.Database1;
    EXPECT_EQ(FilasDeConsulta(base, "%d %d %d %.2f %.2f",
                              q("SELECT NroOp, Cuenta, Subcuenta, COALESCE(Debe, 0), COALESCE(Haber, 0) FROM Movimientos ORDER BY NroOp"))
                  .toStdString(),
              "1 0 30 1200.00 0.00 ; 2 1001 40 0.00 1200.00");
    EXPECT_EQ(FilasDeConsulta(base, "%d %.2f %.2f %.2f",
                              q("SELECT NROOP, COALESCE(DEBE, 0), COALESCE(HABER, 0), SALDO FROM CtaProveedores ORDER BY NROOP"))
                  .toStdString(),
              "1 1200.00 0.00 -1200.00 ; 2 0.00 1200.00 0.00");
    EXPECT_EQ(contar("Gastos", q("REF = ? AND IMPORTE = 1200 AND RUBRO = 30 AND PAGADO <> 0"), {ref}), 1);
}

// A payment order's cheque has one row in the supplier's account for all the invoices it paid,
// naming none of them; the record knows it is their payment. "Borrar" on it in the supplier's
// account is a payment's deletion, not a note's: refused while it paid two vouchers, whole when it
// paid one. "Editar" on it is refused as on any voucher's payment: the row alone would change, not
// the expenses and the extraction the cheque booked.
TEST_F(ComprobantesPagados, LaFilaDelChequeDeUnaOrdenSeBorraComoElPagoQueEs)
{
    const auto cheque = [](double monto) {
        return MedioDePago{q("CHEQUE"), QDate(2026, 5, 20), q("777"), q("1001: Banco Nación"), D(monto), 1001, 5};
    };
    const double a = factura(300, 1), b = factura(500, 2);
    EmitirOrdenDePago(dm, {QDate(2026, 5, 20), 101, q("Proveedor de prueba"), {}, -1,
                           {{a, {}, {}, {}, {}, D(300)}, {b, {}, {}, {}, {}, D(500)}}, {cheque(800)}});
    const double c = factura(200, 3);
    EmitirOrdenDePago(dm, {QDate(2026, 5, 20), 101, q("Proveedor de prueba"), {}, -1, {{c, {}, {}, {}, {}, D(200)}}, {cheque(200)}});
    ASSERT_EQ(contar("CtaProveedores", q("COD IS NULL AND OP IS NOT NULL")), 2);

    TFormCtaProveedores cuenta;
    cuenta.show();
    const auto borrar = [&](double nroOp) {
        FiltrarCuentaDeProveedor(dm, 101);
        EXPECT_TRUE(dm.CtaProveedores->findKey({101, nroOp}));
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        cuenta.BtnBorrar->click();
        QStringList textos;
        for (const ui::Message &m : respuestas.messages())
            textos << m.text;
        return textos.join(q("\n")).toStdString();
    };
    const std::string antes = libros();
    for (double nroOp : {1, 2}) {
        SCOPED_TRACE(nroOp);
        FiltrarCuentaDeProveedor(dm, 101);
        ASSERT_TRUE(dm.CtaProveedores->findKey({101, nroOp}));
        ui::ScriptedAnswers respuestas;
        AlAbrirse<TFormModificaCtaCteProveedor>([](TFormModificaCtaCteProveedor &d) {
            d.EditMonto->setText(q("900"));
            QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
        });
        cuenta.BtnEditar->click();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("Este registro no puede ser modificado."));
        EXPECT_EQ(libros(), antes);
        EXPECT_DOUBLE_EQ(consultar(q("SELECT HABER FROM CtaProveedores WHERE NROOP = ?"), {nroOp}).toDouble(), nroOp == 1 ? 800 : 200);
    }
    EXPECT_EQ(borrar(1), (q("¿Está seguro de querer borrar este registro?\nEl comprobante 1 se pagó junto con el comprobante 2 con "
                            "un mismo cheque, cheque diferido o transferencia de una orden de pago: ese pago no se reparte entre "
                            "ellos, y no se puede borrar ni cambiar de importe para uno solo. No se cambió nada; si el comprobante "
                            "está mal, corrija sus datos con \"Editar\"."))
                             .toStdString());
    EXPECT_EQ(libros(), antes);

    EXPECT_EQ(borrar(2), "¿Está seguro de querer borrar este registro?");
    cuenta.hide();
    EXPECT_EQ(libros(), "Gastos 3, Movimientos 3, CtaProveedores 1, Diferidos 0, RegistroDePagos 4");
    EXPECT_EQ(contar("Gastos", q("REF = ? AND SALDO = 200 AND PAGADO = 0"), {c}), 1);
}
