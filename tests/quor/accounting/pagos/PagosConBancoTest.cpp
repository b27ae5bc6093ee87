/*
 * Pays invoices by cheque, transfer or deposit from a bank account and checks what each leaves in
 * the ledger, the supplier's account, the deferred cheques and the invoice. The payment functions
 * take no invoice argument: they act on the row where `dm.Gastos` stands, which factura() has just
 * set. A test's second payment therefore goes to the same invoice unless another is created first.
 */
#include "quor/accounting/pagos/PagosConBanco.h"

#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/accounting/pagos/PagoDePrueba.h"
#include "tests/support/FilasRechazadas.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Account 1001 of building 5, the one the base fixture adds; its text is what ends up in the
// details and concepts.
const CuentaBancaria Nacion{q("1001: Banco Nación"), 1001, 5, q("Consorcio de prueba")};

using PagosConBanco = PagoDePrueba;

} // namespace

TEST_F(PagosConBanco, UnChequeDeMananaEsperaComoDiferidoYUnoDeHoyAsientaLaExtraccion)
{
    const double ref = factura(1000);
    // The last argument is today's date: a cheque for the 21st paid on the 20th is deferred, so it
    // adds no ledger movement.
    PagarConCheque(dm, {400, QDate(2026, 5, 21), q("555"), Nacion}, QDate(2026, 5, 20));
    EXPECT_EQ(contar("Movimientos", q("1 = 1")), 0);
    EXPECT_EQ(contar("Diferidos", q("Fecha = '2026-05-20' AND Fecha_Ch = '2026-05-21' AND Edificio = 5 AND Cuenta = 1001 AND "
                                    "Subcuenta = 10 AND Gasto = ? AND Importe = 400 AND Numero = '555' AND "
                                    "Banco = '1001: Banco Nación' AND PAGADO = 0 AND "
                                    "Concepto = 'Proveedor de prueba a cuenta  S/F. Nro.123 Ch.555'"),
                     {ref}),
              1);
    const QVariant diferido = consultar(q("SELECT NroOp FROM Diferidos"));
    // The concept holds 50 characters.
    EXPECT_EQ(contar("CtaProveedores", q("HABER = 400 AND DIFERIDO = ? AND FECHA = '2026-05-21' AND CONCEPTO = ?"),
                     {diferido, q("Pago a cuenta F. Nro.123 Ch.555 c/1001: Banco Nación").left(50)}),
              1);
    // The balance drops by the 400 even though the cheque is still waiting, and the invoice stays
    // unpaid with 600 owing.
    EXPECT_EQ(contar("Gastos", q("SALDO = 600 AND PAGADO = 0 AND FECHA_PAG = '2026-05-21'")), 1);

    // Dated today, this cheque books an expense and an extraction at once, and its 600 brings the
    // balance to zero.
    PagarConCheque(dm, {600, QDate(2026, 5, 20), q("556"), Nacion}, QDate(2026, 5, 20));
    EXPECT_EQ(contar("Movimientos", q("Debe = 600 AND Edificio = 5 AND Periodo = 1 AND Cuenta = 0 AND Subcuenta = 10 AND Ref IS NULL "
                                      "AND Detalle = 'Proveedor de prueba S/F. Nro.123 Ch.556 c/1001: Banco Nación'")),
              1);
    EXPECT_EQ(contar("Movimientos", q("Haber = 600 AND Edificio = 5 AND Cuenta = 1001 AND Subcuenta = 40 AND Ref IS NULL "
                                      "AND Detalle = 'Proveedor de prueba S/F. Nro.123 Ch.556'")),
              1);
    // The supplier's row links to the extraction through CONTABLE, not to the expense.
    const QVariant extraccion = consultar(q("SELECT NroOp FROM Movimientos WHERE Haber = 600"));
    EXPECT_EQ(contar("CtaProveedores", q("HABER = 600 AND CONTABLE = ? AND CONCEPTO LIKE 'Pago F. Nro.123 Ch.556%'"), {extraccion}), 1);
    EXPECT_EQ(contar("Gastos", q("SALDO = 0 AND PAGADO <> 0")), 1);
    // Still the one from the first cheque: today's cheque added none.
    EXPECT_EQ(contar("Diferidos", q("1 = 1")), 1);
}

TEST_F(PagosConBanco, UnaTransferenciaAsientaElMismoDetalleDosVecesYUnDepositoSoloElGasto)
{
    factura(1000);
    // The `true` selects a transfer and the `false` further down a deposit.
    PagarConDepositoOTransferencia(dm, {1000, QDate(2026, 5, 20), true, q("CBU 0170099"), Nacion});
    const QString detalle = q("Proveedor de prueba S/F. Nro.123 Transf.CBU 0170099 c/1001: Banco Nación");
    EXPECT_EQ(contar("Movimientos", q("Debe = 1000 AND Cuenta = 0 AND Subcuenta = 10 AND Detalle = ?"), {detalle}), 1);
    EXPECT_EQ(contar("Movimientos", q("Haber = 1000 AND Cuenta = 1001 AND Subcuenta = 40 AND Detalle = ?"), {detalle}), 1);
    const QVariant extraccion = consultar(q("SELECT NroOp FROM Movimientos WHERE Haber = 1000"));
    EXPECT_EQ(contar("CtaProveedores", q("CONTABLE = ? AND CONCEPTO = ?"), {extraccion, (q("Pago ") + detalle).left(50)}), 1);
    EXPECT_EQ(contar("Gastos", q("SALDO = 0 AND PAGADO <> 0")), 1);

    factura(500, 124);
    PagarConDepositoOTransferencia(dm, {200, QDate(2026, 5, 20), false, q("Suc. 12"), Nacion});
    EXPECT_EQ(contar("Movimientos", q("Debe = 200 AND Detalle = 'Proveedor de prueba a cuenta  S/F. Nro.124 Depósito Suc. 12'")), 1);
    // Two movements from the transfer plus one from the deposit, which books its expense without
    // an extraction.
    EXPECT_EQ(contar("Movimientos", q("1 = 1")), 3);
    // With no extraction to point to, the deposit's supplier row links to the expense.
    const QVariant gasto = consultar(q("SELECT NroOp FROM Movimientos WHERE Debe = 200"));
    // The prefix is put before a detail that already says "a cuenta", so the words appear twice
    // before the cut at 50 characters.
    EXPECT_EQ(contar("CtaProveedores", q("CONTABLE = ? AND HABER = 200 AND CONCEPTO = ?"),
                     {gasto, q("Pago a cuenta Proveedor de prueba a cuenta  S/F. Nro.124 Depósito Suc. 12").left(50)}),
              1);
}

// Nothing is written when a payment cannot be made whole.
TEST_F(PagosConBanco, UnPagoRechazadoOFallidoNoEscribeNada)
{
    // Building 9 is not in the test data, so the payment is refused by name before anything is
    // booked.
    factura(1000, 123, QDate(2026, 6, 30), 9);
    try {
        PagarConDepositoOTransferencia(dm, {1000, QDate(2026, 5, 20), false, q("Suc. 12"), Nacion});
        ADD_FAILURE() << "paid";
    } catch (const FallaDePlanilla &falla) {
        EXPECT_EQ(falla.mensaje, q("No se encontró el edificio 9"));
    }
    factura(1000);
    // Rejecting the supplier's row makes both kinds of cheque fail, the one for today and the
    // deferred one, and neither may leave its movements or its deferred cheque behind.
    RechazarFilas(dm.Gastos, q("CtaProveedores"), q("INSERT"));
    EXPECT_THROW(PagarConCheque(dm, {1000, QDate(2026, 5, 20), q("1"), Nacion}, QDate(2026, 5, 20)), FallaDePlanilla);
    EXPECT_THROW(PagarConCheque(dm, {1000, QDate(2026, 5, 21), q("1"), Nacion}, QDate(2026, 5, 20)), FallaDePlanilla);
    EXPECT_EQ(contar("Movimientos", q("1 = 1")), 0);
    EXPECT_EQ(contar("Diferidos", q("1 = 1")), 0);
    // Both invoices, the one on building 9 and the one on building 5, still owe their full 1000.
    EXPECT_EQ(contar("Gastos", q("SALDO = 1000 AND PAGADO = 0")), 2);
}
