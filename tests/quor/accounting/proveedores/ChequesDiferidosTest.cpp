/*
 * Registers deferred cheques as paid and counts the rows this leaves in Movimientos and Diferidos.
 * A test builds the Cheques fixture, adds a pending cheque and calls RegistrarComoPagado, which
 * gets only the data module and a date and so relies on Diferidos standing on that cheque. A
 * payment credits the bank account once and debits each invoice it covers, on the invoice's own
 * building. Failures arrive as FallaDePlanilla, and then neither the movements nor the PAGADO mark
 * may remain.
 */
#include "quor/accounting/proveedores/ChequesDiferidos.h"

#include "platform/sys/Clock.h"
#include "quor/accounting/proveedores/PrimerValor.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Building 5 (period 1) and building 6 (period 4), the rubro "EXTRACCIONES" (40), and two
// invoices: REF 7 of building 5 (account 1, rubro 12) and REF 8 of building 6 (account 0, rubro 13).
struct Cheques {
    Cheques() : carpeta(CarpetaDePrueba::Inicio::ConEdificio), dm(carpeta.dm())
    {
        carpeta.agregarEdificio(6, q("Otro"), 0);
        // A period other than building 5's lets the tests tell whose period a movement was booked
        // under.
        CambiarFila(dm.Edificios, {6}, "PERIODO", 4);
        AgregarFila(dm.Rubros, {{"CODIGO", 40}, {"DESCRIPCION", q("EXTRACCIONES")}});
        // The extraction is expected under Subcuenta 40, the rubro code held here as text.
        dm.RubroExtracciones = q("40");
        AgregarFila(dm.Gastos, {{"REF", 7}, {"EDIFICIO", 5}, {"CUENTA", 1}, {"RUBRO", 12}, {"IMPORTE", 500}, {"PAGADO", true}});
        AgregarFila(dm.Gastos, {{"REF", 8}, {"EDIFICIO", 6}, {"CUENTA", 0}, {"RUBRO", 13}, {"IMPORTE", 300}, {"PAGADO", true}});
    }
    // A pending cheque of building 5 from bank account 1001; the table stands on it.
    void cheque(double gasto, double subcuenta, double importe, QVariant op = {})
    {
        // A cheque for one invoice carries its REF and rubro, with no OP. A cheque of a payment
        // order carries -1 in both and the order's number in OP.
        AgregarFila(dm.Diferidos, {{"Fecha", QDate(2026, 3, 1)}, {"Fecha_Ch", QDate(2026, 4, 1)}, {"Edificio", 5}, {"Cuenta", 1001},
                                   {"Subcuenta", subcuenta}, {"Gasto", gasto}, {"Concepto", q("Cheque 123")}, {"Importe", importe},
                                   {"PAGADO", false}, {"OP", op}});
    }
    // Contar is told the table by name, so Diferidos can be passed even when Movimientos is
    // counted.
    int contar(const char *tabla, const char *condicion) { return Contar(dm.Diferidos, q(tabla), q(condicion)); }

    // Must stay declared before dm, which refers to the data module inside it.
    CarpetaDePrueba carpeta;
    TDM1 &dm;
};

} // namespace

TEST(ChequesDiferidos, AOneInvoiceChequeBooksTheExtractionAndTheExpenseWhenPaid)
{
    Cheques c;
    c.cheque(7, 12, 500);
    // Read while the table still stands on the new cheque, since the extraction is looked up by
    // this number.
    const double nroOp = c.dm.Diferidos->fieldByName(q("NroOp"))->asFloat();
    // Today is the 20th but the payment is dated the 18th: the movements must take the date passed
    // in, not the clock's.
    const sys::Clock::Override ahora(QDateTime(QDate(2026, 5, 20), QTime(15, 0)));
    RegistrarComoPagado(c.dm, QDateTime(QDate(2026, 5, 18), QTime(15, 0)));
    // The bank side is a credit whose Ref is the cheque's NroOp, whereas the expense below is a
    // debit whose Ref is the invoice.
    EXPECT_EQ(Contar(c.dm.Movimientos, q("Movimientos"), q("Edificio = 5 AND Periodo = 1 AND Cuenta = 1001 AND Subcuenta = 40 AND "
                                                           "Ref = ? AND Haber = 500 AND Detalle = 'Cheque 123' AND Fecha = '2026-05-18'"),
                     {nroOp}),
              1);
    EXPECT_EQ(c.contar("Movimientos", "Edificio = 5 AND Periodo = 1 AND Cuenta = 1 AND Subcuenta = 12 AND Ref = 7 AND Debe = 500 "
                                      "AND Moneda = 1 AND Fecha = '2026-05-18'"), 1);
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 2);
    EXPECT_EQ(c.contar("Diferidos", "PAGADO <> 0"), 1);
}

// The order listed 7 at 450 and 8 at 250 and paid them 300 in cash, then this cheque of 700 (of
// which 300 goes nowhere), then cash: the cheque paid 150 of 7 and all of 8.
TEST(ChequesDiferidos, AnOrdersChequeBooksEachInvoiceOnItsBuildingAtThePartTheOrderGaveIt)
{
    Cheques c;
    c.cheque(-1, -1, 700, 15);
    CambiarFila(c.dm.Diferidos, {c.dm.Diferidos->fieldByName(q("NroOp"))->value()}, "Numero", q("00123"));
    const double nroOp = c.dm.Diferidos->fieldByName(q("NroOp"))->asFloat();
    // Ties both invoices to the cheque through SUBCUENTA. The debits are still expected under
    // their RUBRO, 12 and 13.
    for (double ref : {7, 8})
        CambiarFila(c.dm.Gastos, {ref}, "SUBCUENTA", nroOp);
    AgregarFila(c.dm.OPagoD, {{"OPAGO_ID", 15}, {"ID", 1}, {"FACTURA_ID", 7}, {"IMPORTE", 450}});
    AgregarFila(c.dm.OPagoD, {{"OPAGO_ID", 15}, {"ID", 2}, {"FACTURA_ID", 8}, {"IMPORTE", 250}});
    // Payments use up the invoices in order. The 300 in cash covers part of the 450 of invoice 7
    // and leaves 150; the cheque then pays 150 + 250 = 400, so 300 of its 700 is left over and the
    // last 50 finds nothing to pay.
    AgregarFila(c.dm.OPagoD2, {{"OPAGO_ID", 15}, {"ID", 1}, {"TIPO", q("EFECTIVO")}, {"MONTO", 300}});
    AgregarFila(c.dm.OPagoD2, {{"OPAGO_ID", 15}, {"ID", 2}, {"TIPO", q("CHEQUE DIF.")}, {"NUMERO", 123}, {"MONTO", 700}});
    AgregarFila(c.dm.OPagoD2, {{"OPAGO_ID", 15}, {"ID", 3}, {"TIPO", q("EFECTIVO")}, {"MONTO", 50}});
    RegistrarComoPagado(c.dm, QDateTime(QDate(2026, 5, 18), QTime(9, 0)));
    // The bank is credited with the full 700, although the debits add up to only 400.
    EXPECT_EQ(c.contar("Movimientos", "Haber = 700 AND Edificio = 5 AND Subcuenta = 40"), 1);
    EXPECT_EQ(c.contar("Movimientos", "Debe = 150 AND Edificio = 5 AND Periodo = 1 AND Cuenta = 1 AND Subcuenta = 12 AND Ref = 7"), 1);
    EXPECT_EQ(c.contar("Movimientos", "Debe = 250 AND Edificio = 6 AND Periodo = 4 AND Cuenta = 0 AND Subcuenta = 13 AND Ref = 8"), 1);
    // One extraction and two expenses: the 300 left over gets no row of its own.
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 3);
}

// Nothing is written when the cheque cannot be registered whole.
TEST(ChequesDiferidos, ARefusedOrFailedRegistrationLeavesEveryTableAsItWas)
{
    {
        Cheques c;
        c.cheque(7, 12, 500);
        // No building 9 exists, so the registration has to stop at the look-up.
        CambiarFila(c.dm.Diferidos, {c.dm.Diferidos->fieldByName(q("NroOp"))->value()}, "Edificio", 9);
        try {
            RegistrarComoPagado(c.dm, QDateTime(QDate(2026, 5, 18), QTime(9, 0)));
            // Without this, a call that throws nothing would skip the check of the message
            // unnoticed.
            ADD_FAILURE() << "registered";
        } catch (const FallaDePlanilla &falla) {
            EXPECT_EQ(falla.mensaje, q("No se encontró el edificio 9"));
        }
        EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 0);
        EXPECT_EQ(c.contar("Diferidos", "PAGADO <> 0"), 0);
    }
    Cheques c;
    c.cheque(7, 12, 500);
    // RAISE(ABORT) is SQLite syntax. The case above has already run by now on either engine.
    SKIP_ON_SERVER("the refusal is a SQLite trigger");
    // The trigger accepts the extraction, which has no Debe, and refuses the expense. The failure
    // thus comes partway, and zero rows afterwards means that no accepted row was kept.
    Ejecutar(c.dm.Movimientos, q("CREATE TRIGGER SinGastos BEFORE INSERT ON Movimientos WHEN NEW.Debe > 0 "
                                 "BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
    EXPECT_THROW(RegistrarComoPagado(c.dm, QDateTime(QDate(2026, 5, 18), QTime(9, 0))), FallaDePlanilla);
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 0);
    EXPECT_EQ(c.contar("Diferidos", "PAGADO <> 0"), 0);
}

// The building of a cheque is read to book its payment: with the server away each look-up says
// that it could not read the building and that no data changed, never that the building is gone;
// with the server there, a building that does not exist is still told as not found.
TEST(ChequesDiferidos, UnEdificioQueNoSePudoLeerNoSeDaPorInexistente)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server can be away";
    // mensaje is only the start of the expected text, because what follows "No se pudo leer el
    // edificio 5: " is the reason for the failure.
    struct Caso {
        const char *busqueda;
        bool conServidor;
        std::function<void(Cheques &)> buscar;
        QString mensaje;
    };
    const QDateTime cuando(QDate(2026, 5, 18), QTime(9, 0));
    const Caso casos[] = {
        {"el período actual del edificio", false, [](Cheques &c) { PeriodoActualDelEdificio(c.dm, 5); },
         q("No se pudo leer el edificio 5: ")},
        {"el pago de un cheque diferido", false, [&](Cheques &c) { RegistrarComoPagado(c.dm, cuando); },
         q("No se pudo leer el edificio 5: ")},
        {"el pago de un cheque de un edificio que no existe", true,
         [&](Cheques &c) {
             CambiarFila(c.dm.Diferidos, {c.dm.Diferidos->fieldByName(q("NroOp"))->value()}, "Edificio", 9);
             RegistrarComoPagado(c.dm, cuando);
         },
         q("No se encontró el edificio 9")},
    };
    for (const Caso &caso : casos) {
        Cheques c;
        c.cheque(7, 12, 500);
        ServerSide servidor(TestEngine::addressOf(c.carpeta.carpetaDatos()).database);
        if (!caso.conServidor) {
            // New connections are barred before the open sessions are ended; the other way round,
            // a session could reconnect in between.
            servidor.allowConnections(false);
            servidor.endOtherSessions();
        }
        // Stays empty if nothing is thrown, which then fails the startsWith check.
        QString mensaje;
        try {
            caso.buscar(c);
        } catch (const FallaDePlanilla &falla) {
            mensaje = falla.mensaje;
        }
        // Lets connections in again before the fixture is destroyed; where the server was never
        // away it changes nothing.
        servidor.allowConnections(true);
        EXPECT_TRUE(mensaje.startsWith(caso.mensaje)) << caso.busqueda << ": " << mensaje.toStdString();
        if (!caso.conServidor) {
            EXPECT_TRUE(mensaje.endsWith(q("\rNo se cambió ningún dato."))) << caso.busqueda << ": " << mensaje.toStdString();
            EXPECT_FALSE(mensaje.contains(q("No se encontr"))) << caso.busqueda << ": " << mensaje.toStdString();
        }
    }
}
