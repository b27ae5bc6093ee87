/*
 * Issues payment orders through EmitirOrdenDePago and counts the resulting rows with SQL in the
 * order, ledger, supplier account, deferred cheque and invoice tables. The fixture leaves two
 * unpaid invoices and an order without means of payment; a test fills `orden.medios` before
 * issuing it. The means are spent in list order, starting at the first invoice still owing, so the
 * order of both lists decides the expected rows. Deferred cheques stay out of the ledger until
 * RegistrarComoPagado runs, and a refused or failed order must leave the tables as they were.
 */
#include "quor/accounting/pagos/OrdenesDePago.h"

#include "common/Dinero.h"
#include "quor/accounting/proveedores/ChequesDiferidos.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/accounting/pagos/PagoDePrueba.h"
#include "tests/support/FilasDeConsulta.h"
#include "tests/support/FilasRechazadas.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Order amounts are integers in ten-thousandths, so 300 becomes 3000000, while the table columns
// in the SQL conditions hold plain decimals.
qint64 D(double importe)
{
    return Dinero::ADiezmilesimos(importe);
}

// Invoices A (300, number 1) and B (500, number 2) of supplier 101 on building 5; the order is
// made on 18 May 2026.
class Ordenes : public PagoDePrueba
{
protected:
    Ordenes()
    {
        a = factura(300, 1);
        b = factura(500, 2);
        orden.fecha = QDate(2026, 5, 18);
        orden.proveedor = 101;
        orden.nombreProveedor = q("Proveedor de prueba");
        // The position in this list matters: A comes first and is paid off before any money
        // reaches B.
        orden.facturas = {{a, q("Consorcio de prueba"), QDate(2026, 5, 1), q("F 1"), q("Reparación"), D(300)},
                          {b, q("Consorcio de prueba"), QDate(2026, 5, 1), q("F 2"), q("Reparación"), D(500)}};
    }
    // Cash has no account behind it, hence the empty bank fields and the -1 where a cheque carries
    // building 5.
    static MedioDePago Efectivo(double monto) { return {q("EFECTIVO"), QDate(2026, 5, 18), {}, {}, D(monto), {}, -1}; }
    static MedioDePago Cheque(const char *tipo, const QDate &fecha, double monto)
    {
        return {q(tipo), fecha, q("777"), q("1001: Banco Nación"), D(monto), 1001, 5};
    }
    // Every row of the tables an order writes, to compare before and after.
    QString todo()
    {
        // Row counts would miss an order's changes to existing invoices, so their SALDO, PAGADO
        // and OP are added as text.
        QString filas;
        for (const char *tabla : {"OPago", "OPagoD", "OPagoD2", "Movimientos", "CtaProveedores", "Diferidos"})
            filas += QString::number(contar(tabla, q("1 = 1"))) + q("/");
        return filas + FilasDeConsulta(*dm.Gastos->database(), "%.2f %d %s", q("SELECT SALDO, PAGADO, OP FROM Gastos ORDER BY REF"));
    }

    // REFs of the two invoices, kept as double because that is what factura() returns and what the
    // queries bind.
    double a = 0, b = 0;
    OrdenDePago orden;
};

} // namespace

TEST_F(Ordenes, ElEfectivoPagaDesdeLaPrimeraYElChequeLoQueQueda)
{
    // The cash of 500 pays the 300 of A and 200 of B, and the cheque pays the 300 left on B. The
    // cheque is dated a day after the order, yet its type is plain "CHEQUE", so it is booked at
    // once.
    orden.medios = {Efectivo(500), Cheque("CHEQUE", QDate(2026, 5, 19), 300)};
    EXPECT_EQ(EmitirOrdenDePago(dm, orden), 1);
    EXPECT_EQ(contar("OPago", q("ID = 1 AND FECHA = '2026-05-18' AND PROVEEDOR = 101 AND TOTAL = 800")), 1);
    // The order's detail keeps each invoice's full amount, not the 300 + 200 + 300 split among the
    // means.
    EXPECT_EQ(contar("OPagoD", q("OPAGO_ID = 1 AND ((ID = 1 AND FACTURA_ID = ? AND IMPORTE = 300) OR "
                                 "(ID = 2 AND FACTURA_ID = ? AND IMPORTE = 500))"),
                     {a, b}),
              2);
    EXPECT_EQ(contar("OPagoD2", q("OPAGO_ID = 1 AND ID = 2 AND TIPO = 'CHEQUE' AND NUMERO = 777 AND MONTO = 300 AND "
                                  "BANCO = '1001: Banco Nación' AND FECHA = '2026-05-19'")),
              1);
    EXPECT_EQ(contar("Gastos", q("PAGADO <> 0 AND SALDO = 0")), 2);
    EXPECT_EQ(contar("Gastos", q("REF = ? AND OP = 1 AND FECHA_PAG = '2026-05-18'"), {b}), 1);
    // A payment that settles its invoice reads "S/F.", and one that leaves a balance adds "a
    // cuenta": A is closed by its 300, while B still owes 300 after the 200.
    EXPECT_EQ(contar("Movimientos", q("Debe = 300 AND Ref = ? AND Detalle = 'Proveedor de prueba S/F. Nro.1 (OP:1)'"), {a}), 1);
    EXPECT_EQ(contar("Movimientos", q("Debe = 200 AND Ref = ? AND Detalle = 'Proveedor de prueba a cuenta  S/F. Nro.2 (OP:1)'"), {b}),
              1);
    // Unlike the cash rows, the cheque's expense has no Ref and takes the cheque's own date
    // instead of the order's.
    EXPECT_EQ(contar("Movimientos", q("Debe = 300 AND Ref IS NULL AND Fecha = '2026-05-19' AND "
                                      "Detalle = 'Proveedor de prueba (OP:1) S/F. Nro.2 Ch.777 1001: Banco Nación'")),
              1);
    // Subcuenta 40 is the extractions rubro that the base fixture sets in `dm.RubroExtracciones`.
    EXPECT_EQ(contar("Movimientos", q("Haber = 300 AND Edificio = 5 AND Cuenta = 1001 AND Subcuenta = 40 AND "
                                      "Detalle = 'Proveedor de prueba (OP:1) Ch.777Bco. 1001: Banco Nación'")),
              1);
    EXPECT_EQ(contar("CtaProveedores", q("HABER = 300 AND COD = ? AND CONCEPTO = 'Pago F. Nro.1 (OP:1)'"), {a}), 1);
    EXPECT_EQ(contar("CtaProveedores", q("HABER = 200 AND COD = ? AND CONCEPTO = 'Pago a cuenta F. Nro.2 (OP:1)'"), {b}), 1);
    // The cheque's row names the building it pays for, which the supplier's account shows.
    EXPECT_EQ(contar("CtaProveedores", q("HABER = 300 AND EDIFICIO = 5 AND OP = 1 AND SALDO = 800 AND "
                                         "CONCEPTO = 'Pago (OP:1) Ch.777 Bco.1001: Banco Nación'")),
              1);
    // Two rows come from the cash, one for each invoice it touched, and one from the whole cheque.
    EXPECT_EQ(contar("CtaProveedores", q("1 = 1")), 3);
}

TEST_F(Ordenes, UnDiferidoParaVariasFacturasNoAsientaNadaHastaQueSePaga)
{
    orden.medios = {Cheque("CHEQUE DIF.", QDate(2026, 6, 30), 800)};
    EmitirOrdenDePago(dm, orden);
    EXPECT_EQ(contar("Movimientos", q("1 = 1")), 0);
    // A cheque covering several invoices cannot name a single expense or rubro, so both columns
    // hold -1.
    EXPECT_EQ(contar("Diferidos", q("Gasto = -1 AND Subcuenta = -1 AND Importe = 800 AND OP = 1 AND Fecha = '2026-05-18' AND "
                                    "Fecha_Ch = '2026-06-30' AND Edificio = 5 AND Cuenta = 1001 AND "
                                    "Concepto = 'Proveedor de prueba (OP:1)' AND PAGADO = 0")),
              1);
    const QVariant cheque = consultar(q("SELECT NroOp FROM Diferidos"));
    // The invoices count as paid as soon as the order is issued, and their SUBCUENTA points to the
    // deferred cheque's NroOp.
    EXPECT_EQ(contar("Gastos", q("SUBCUENTA = ? AND OP = 1 AND PAGADO <> 0"), {cheque}), 2);
    EXPECT_EQ(contar("CtaProveedores", q("DIFERIDO = ? AND HABER = 800 AND OP = 1"), {cheque}), 1);

    // The order of one invoice names it in its cheque.
    const double c = factura(120, 3);
    orden.facturas = {{c, {}, {}, {}, {}, D(120)}};
    orden.medios = {Cheque("CHEQUE DIF.", QDate(2026, 6, 30), 120)};
    EXPECT_EQ(EmitirOrdenDePago(dm, orden), 2);
    // With one invoice, the cheque row carries its REF and its rubro 10 in place of the two -1
    // values.
    EXPECT_EQ(contar("Diferidos", q("OP = 2 AND Gasto = ? AND Subcuenta = 10"), {c}), 1);
}

// Cash 500 paid A and 200 of B: the cheque paid the other 300 of B, which its registration books.
TEST_F(Ordenes, RegistrarElDiferidoAsientaLaParteQueLaOrdenLeDio)
{
    orden.medios = {Efectivo(500), Cheque("CHEQUE DIF.", QDate(2026, 6, 30), 300)};
    EmitirOrdenDePago(dm, orden);
    // RegistrarComoPagado receives no cheque number; it works on the row where `dm.Diferidos`
    // stands.
    ASSERT_TRUE(dm.Diferidos->first());
    RegistrarComoPagado(dm, QDateTime(QDate(2026, 6, 30), QTime(9, 0)));
    EXPECT_EQ(contar("Movimientos", q("Debe = 300 AND Ref = ? AND Fecha = '2026-06-30'"), {b}), 1);
    EXPECT_EQ(contar("Movimientos", q("Haber = 300 AND Cuenta = 1001 AND Fecha = '2026-06-30'")), 1);
    // The cash was booked on 18 May, so a single debit on 30 June proves that the registration
    // books only the cheque's 300 on B and does not repeat A.
    EXPECT_EQ(contar("Movimientos", q("Debe > 0 AND Fecha = '2026-06-30'")), 1);
}

TEST_F(Ordenes, LasOrdenesSeNumeranDesdeElInicialYLosImportesQuedanExactos)
{
    const double grande = factura(1234567.89, 9);
    orden.facturas = {{grande, {}, {}, {}, {}, D(1234567.89)}};
    orden.medios = {Efectivo(1234567.89)};
    // The starting number applies while no order exists yet; the second order below still carries
    // 500 but gets 501, the next after the last.
    orden.numeroInicial = 500;
    EXPECT_EQ(EmitirOrdenDePago(dm, orden), 500);
    // Compared for exact equality on purpose: 1234567.89 travels as 12345678900 ten-thousandths
    // and must come back without a rounding difference.
    EXPECT_EQ(consultar(q("SELECT IMPORTE FROM OPagoD WHERE OPAGO_ID = 500")).toDouble(), 1234567.89);
    EXPECT_EQ(consultar(q("SELECT MONTO FROM OPagoD2 WHERE OPAGO_ID = 500")).toDouble(), 1234567.89);
    EXPECT_EQ(contar("Gastos", q("REF = ? AND PAGADO <> 0 AND SALDO = 0"), {grande}), 1);
    orden.facturas = {{a, {}, {}, {}, {}, D(300)}};
    orden.medios = {Efectivo(300)};
    EXPECT_EQ(EmitirOrdenDePago(dm, orden), 501);
}

// Nothing of an order is written unless all of it is.
TEST_F(Ordenes, UnaOrdenRechazadaOFallidaNoEscribeNada)
{
    const QString antes = todo();
    orden.medios = {Efectivo(500), Cheque("CHEQUE", QDate(2026, 5, 18), 300)};
    // Only rows with Haber above zero are rejected, which here means the cheque's extraction. The
    // cash debits are not blocked by this, so an order that did not undo its work could leave them
    // behind.
    RechazarFilas(dm.Gastos, q("Movimientos"), q("INSERT"), q("NEW.Haber > 0"));
    EXPECT_THROW(EmitirOrdenDePago(dm, orden), FallaDePlanilla);
    EXPECT_EQ(todo(), antes);

    // Marks both invoices paid in the table while `orden` still lists them with their old amounts,
    // so the refusal has to come from the current rows.
    for (double ref : {a, b})
        CambiarFila(dm.Gastos, {ref}, "PAGADO", true);
    try {
        EmitirOrdenDePago(dm, orden);
        ADD_FAILURE() << "emitted";
    } catch (const FallaDePlanilla &falla) {
        EXPECT_EQ(falla.mensaje, q("Las facturas ya fueron pagadas."));
    }
    EXPECT_EQ(contar("OPago", q("1 = 1")), 0);
}

// A means of payment of nothing, or of less, moves no money: the order is refused, nothing written.
TEST_F(Ordenes, UnMedioDeCeroOMenosRechazaLaOrdenYNoEscribeNada)
{
    const QString antes = todo();
    for (const double monto : {0.0, -300.0}) {
        // The cash makes up the difference, 800 + 0 or 1100 - 300, so the means still add up to
        // the 800 of the invoices and only the amount of the cheque can be at fault.
        orden.medios = {Efectivo(800 - monto), Cheque("CHEQUE", QDate(2026, 5, 19), monto)};
        try {
            EmitirOrdenDePago(dm, orden);
            ADD_FAILURE() << monto;
        } catch (const FallaDePlanilla &falla) {
            EXPECT_EQ(falla.mensaje, q("El importe debe ser mayor que cero."));
        }
        // The first means is valid by itself, so this also shows that its cash was not booked
        // before the second was refused.
        EXPECT_EQ(todo(), antes);
    }
}
