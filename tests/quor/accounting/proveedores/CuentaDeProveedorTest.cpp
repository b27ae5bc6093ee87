/*
 * Exercises the rules of a supplier's current account against a test database: entering an opening
 * balance, notes and advances, recomputing balances, and planning, carrying out or refusing
 * deletions and changes. The tests build the same small account, call the functions on its TDM1,
 * then read the result back through SQL conditions or the list of balances. Planning, deleting,
 * modifying and recomputing take their row from the cursor of CtaProveedores, so a test moves
 * there first with ir. A balance is the one before it plus HABER minus DEBE, so a debt to the
 * supplier is negative.
 */
#include "quor/accounting/proveedores/CuentaDeProveedor.h"

#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/TestEngine.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
using Accion = PlanDeBorrado::Accion;

// Building 5 and supplier 101 with an invoice of 1000 (REF 7) of which 400 were paid in cash:
// the invoice's row 1, the payment's row 2 and its ledger movement.
struct CuentaConPago {
    CuentaConPago() : carpeta(CarpetaDePrueba::Inicio::ConEdificio), dm(carpeta.dm())
    {
        // SALDO here is what is still owed on the invoice, 1000 - 400 = 600, and is positive,
        // unlike the balances of the account rows.
        AgregarFila(dm.Gastos, {{"REF", 7}, {"EDIFICIO", 5}, {"PROVEEDOR", 101}, {"IMPORTE", 1000}, {"SALDO", 600},
                                {"PAGADO", false}, {"LIQUIDADO", false}});
        AgregarFila(dm.Movimientos, {{"Edificio", 5}, {"Periodo", 1}, {"Detalle", q("Pago")}, {"Debe", 400}, {"Ref", 7}});
        // NroOp is not given above, so it is read back from the row just added, before anything
        // moves the cursor. The payment's row needs it in CONTABLE as its link to the ledger.
        pago = dm.Movimientos->fieldByName(q("NroOp"))->asFloat();
        fila(1, 1000, 0, -1000, {{"COD", 7}});
        fila(2, 0, 400, -600, {{"COD", 7}, {"CONTABLE", pago}});
        FiltrarCuentaDeProveedor(dm, 101);
    }
    // Adds one row to the supplier's account with its balance exactly as given, not computed, so a
    // test can plant a wrong one. The number also serves as the day of March 2026, so it must be a
    // valid day.
    void fila(int nroop, double debe, double haber, double saldo, std::initializer_list<std::pair<const char *, QVariant>> mas = {})
    {
        AgregarFila(dm.CtaProveedores, {{"PROVEEDOR", 101}, {"NROOP", nroop}, {"FECHA", QDate(2026, 3, nroop)},
                                        {"DEBE", debe}, {"HABER", haber}, {"SALDO", saldo}});
        // The links (COD, CONTABLE) are set afterwards by key, so a row that passes none keeps
        // those fields as the table leaves them.
        for (const auto &[campo, valor] : mas)
            CambiarFila(dm.CtaProveedores, {101, nroop}, campo, valor);
    }
    // The supplier's balances in key order.
    QList<double> saldos()
    {
        QList<double> lista;
        // The filter is applied again so that the list holds supplier 101 alone whatever the
        // tested call left. The loop ends past the last row, which is why tests call ir again
        // before the next operation on a row.
        FiltrarCuentaDeProveedor(dm, 101);
        for (dm.CtaProveedores->first(); !dm.CtaProveedores->eof(); dm.CtaProveedores->next())
            lista << dm.CtaProveedores->fieldByName(q("SALDO"))->asFloat();
        return lista;
    }
    void ir(int nroop) { ASSERT_TRUE(dm.CtaProveedores->findKey({101, nroop})); }
    // The table argument of Contar is the same for whichever table is named, and the condition is
    // SQL, so "1 = 1" counts the whole table.
    int contar(const char *tabla, const char *condicion) { return Contar(dm.CtaProveedores, q(tabla), q(condicion)); }

    CarpetaDePrueba carpeta;
    TDM1 &dm;
    double pago = 0;
};

} // namespace

TEST(CuentaDeProveedor, ANegativeOpeningBalanceIsADebitKeptByTheRecomputationAndComesOnlyOnce)
{
    CuentaConPago c;
    EXPECT_FALSE(TieneSaldoInicial(c.dm));
    // The sign chooses the side: -1000 becomes DEBE 1000 with balance -1000. The row gets NROOP
    // -1, which puts it before the others in key order.
    IngresarSaldoInicial(c.dm, 101, QDate(2026, 1, 1), q("Saldo inicial"), -1000);
    EXPECT_EQ(c.contar("CtaProveedores", "NROOP = -1 AND DEBE = 1000 AND SALDO = -1000 AND COD = -1 AND EDIFICIO = 0"), 1);
    // The rows already there are carried on from the new one: -1000 - 1000 = -2000, then -2000 +
    // 400 = -1600.
    EXPECT_EQ(c.saldos(), (QList<double>{-1000, -2000, -1600}));
    c.ir(-1);
    // Recomputing from the opening row must give it the same -1000 from its own DEBE, so the three
    // balances do not move.
    CalcularSaldos(c.dm);
    EXPECT_EQ(c.saldos(), (QList<double>{-1000, -2000, -1600}));
    EXPECT_TRUE(TieneSaldoInicial(c.dm));

    c.ir(-1);
    const PlanDeBorrado plan = PlanearBorrado(c.dm);
    EXPECT_EQ(plan.accion, Accion::Fila);
    EXPECT_EQ(plan.pregunta, q("Esta operación borrará el saldo inicial del proveedor.\r¿Desea proceder?"));
    Borrar(c.dm, plan);
    EXPECT_FALSE(TieneSaldoInicial(c.dm));
    // With the opening row gone the account starts again from the invoice: -1000, then -1000 + 400
    // = -600.
    EXPECT_EQ(c.saldos(), (QList<double>{-1000, -600}));
    // A positive amount goes to HABER instead, and entering it is possible again because the first
    // opening balance was deleted.
    IngresarSaldoInicial(c.dm, 101, QDate(2026, 1, 1), q("Saldo inicial"), 50);
    EXPECT_EQ(c.contar("CtaProveedores", "NROOP = -1 AND HABER = 50 AND SALDO = 50"), 1);
}

TEST(CuentaDeProveedor, RecomputingFromARowLeavesTheRowsBeforeIt)
{
    CuentaConPago c;
    // Each of these rows gets the same false balance, so a row that the recomputation touched can
    // be told from one it left alone.
    for (int n = 3; n <= 6; ++n)
        c.fila(n, 10, 0, 12345);
    EXPECT_EQ(c.saldos(), (QList<double>{-1000, -600, 12345, 12345, 12345, 12345}));
    c.ir(5);
    CalcularSaldos(c.dm);
    // Row 5 starts from the balance stored in row 4, even though that one is false: 12345 - 10 =
    // 12335, then 12325 for row 6. Rows 3 and 4 keep 12345.
    EXPECT_EQ(c.saldos(), (QList<double>{-1000, -600, 12345, 12345, 12335, 12325}));
    // The last balance computed is also left in the data module.
    EXPECT_EQ(c.dm.UltimoSaldoProveedor, 12325);
    // From the first row, that row starts from its own amounts.
    c.ir(1);
    CalcularSaldos(c.dm);
    // Row 1 gives 0 - 1000 = -1000, and the false balances disappear on the way down: -600, -610,
    // -620, -630, -640.
    EXPECT_EQ(c.saldos(), (QList<double>{-1000, -600, -610, -620, -630, -640}));
}

TEST(CuentaDeProveedor, NotesTouchOnlyTheAccountAndAnAdvanceIsLinkedToItsMovement)
{
    CuentaConPago c;
    // The fixture already holds the payment's movement, so the notes are checked against this
    // count and not against zero.
    const int movimientos = c.contar("Movimientos", "1 = 1");
    IngresarNota(c.dm, 101, {5, QDate(2026, 4, 1), q("Bonificación"), 200}, true);
    // The last argument true makes a credit note: -600 + 200 = -400. The debit note below takes 50
    // from that, leaving -450.
    EXPECT_EQ(c.contar("CtaProveedores", "NROOP = 3 AND HABER = 200 AND SALDO = -400 AND COD = 0 AND EDIFICIO = 5"), 1);
    IngresarNota(c.dm, 101, {5, QDate(2026, 4, 2), q("Recargo"), 50}, false);
    EXPECT_EQ(c.contar("CtaProveedores", "NROOP = 4 AND DEBE = 50 AND SALDO = -450"), 1);
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), movimientos);

    IngresarAnticipo(c.dm, 101, q("Proveedor de prueba"), {5, QDate(2026, 4, 3), q("Materiales"), 300}, 0, 9);
    // The advance is the one that also writes to the ledger: the supplier goes into Moneda, Ref is
    // -1 as there is no invoice, and the trailing 0 and 9 become Cuenta and Subcuenta. The detail
    // is prefixed with the supplier's name.
    EXPECT_EQ(c.contar("Movimientos", "Edificio = 5 AND Periodo = 1 AND Debe = 300 AND Moneda = 101 AND Ref = -1 AND "
                                      "Cuenta = 0 AND Subcuenta = 9 AND Detalle = 'Proveedor de prueba: Materiales'"), 1);
    // -450 + 300 = -150. CONTABLE must hold the number of the new movement, found here by Ref =
    // -1, which no other movement of this test has.
    EXPECT_EQ(c.contar("CtaProveedores", "NROOP = 5 AND HABER = 300 AND SALDO = -150 AND CONTABLE = "
                                         "(SELECT NroOp FROM Movimientos WHERE Ref = -1)"), 1);
}

// Each kind of row, told apart by its links, and what deleting it asks or refuses.
TEST(CuentaDeProveedor, DeletionIsPlannedByWhatHangsOnTheRow)
{
    CuentaConPago c;
    IngresarNota(c.dm, 101, {5, QDate(2026, 4, 1), q("Nota"), 200}, true);  // 3
    IngresarNota(c.dm, 101, {5, QDate(2026, 4, 1), q("Nota"), 50}, false);  // 4
    IngresarAnticipo(c.dm, 101, q("P"), {5, QDate(2026, 4, 3), q("A"), 300}, 0, 9); // 5
    // Rows 1 and 2 share COD 7, but only the payment has a CONTABLE. Rows 3 and 4 differ in the
    // side that holds the amount, and row 5 has a movement without an invoice. The payment's plan
    // carries no question of its own.
    const struct {
        int nroop;
        Accion accion;
        const char *pregunta;
    } casos[] = {
        {1, Accion::ComprobanteYPagos, "Esta operación también borrará el comprobante de gastos y los pagos asociados.\r¿Desea proceder?"},
        {2, Accion::Pago, ""},
        {3, Accion::Fila, "Esta operación borrará la nota de crédito.\r¿Desea proceder?"},
        {4, Accion::Fila, "Esta operación borrará la nota de débito.\r¿Desea proceder?"},
        {5, Accion::Anticipo, "Esta operación borrará el anticipo.\r¿Desea proceder?"},
    };
    for (const auto &caso : casos) {
        c.ir(caso.nroop);
        const PlanDeBorrado plan = PlanearBorrado(c.dm);
        EXPECT_EQ(plan.accion, caso.accion) << caso.nroop;
        EXPECT_EQ(plan.pregunta, q(caso.pregunta)) << caso.nroop;
        EXPECT_TRUE(plan.negativa.isEmpty()) << caso.nroop;
    }
    // An unpaid invoice goes alone with its row.
    CambiarFila(c.dm.Gastos, {7}, "SALDO", 1000);
    // The payment's row 2 is still in the account, yet the question no longer mentions payments:
    // the invoice's SALDO, now equal to its IMPORTE, decides it.
    c.ir(1);
    EXPECT_EQ(PlanearBorrado(c.dm).pregunta, q("Esta operación también borrará el comprobante de gastos.\r¿Desea proceder?"));
    // The advance goes with its movement.
    c.ir(5);
    Borrar(c.dm, PlanearBorrado(c.dm));
    EXPECT_EQ(c.contar("Movimientos", "Ref = -1"), 0);
    EXPECT_EQ(c.contar("CtaProveedores", "NROOP = 5"), 0);
}

TEST(CuentaDeProveedor, DeletingAPaymentGivesItBackToTheInvoice)
{
    CuentaConPago c;
    // The invoice is marked as paid so that the deletion has a flag to clear, besides the 400 it
    // must add back: 600 + 400 = 1000.
    CambiarFila(c.dm.Gastos, {7}, "PAGADO", true);
    c.ir(2);
    Borrar(c.dm, PlanearBorrado(c.dm));
    EXPECT_EQ(c.contar("Gastos", "REF = 7 AND SALDO = 1000 AND PAGADO = 0"), 1);
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 0);
    EXPECT_EQ(c.saldos(), (QList<double>{-1000}));
    // The invoice's own row, with nothing paid and its balance whole, now goes alone.
    c.ir(1);
    Borrar(c.dm, PlanearBorrado(c.dm));
    EXPECT_EQ(c.contar("Gastos", "1 = 1"), 0);
    EXPECT_EQ(c.contar("CtaProveedores", "1 = 1"), 0);
}

TEST(CuentaDeProveedor, DeletingAPaidInvoiceTakesItsPaymentsAndTheirMovements)
{
    CuentaConPago c;
    // An unrelated credit of 100 follows, with COD 0. It must survive the deletion of rows 1 and
    // 2, and its balance becomes 0 + 100 = 100.
    c.fila(3, 0, 100, -500, {{"COD", 0}});
    c.ir(1);
    Borrar(c.dm, PlanearBorrado(c.dm));
    EXPECT_EQ(c.contar("Gastos", "1 = 1"), 0);
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 0);
    EXPECT_EQ(c.saldos(), (QList<double>{100}));
    // The deletion must leave the table filtered, or rows of other suppliers would come into view.
    EXPECT_TRUE(c.dm.CtaProveedores->isFiltered());
}

TEST(CuentaDeProveedor, ClosedMovementsAndAcceptedLiquidationsKeepEverything)
{
    const QString cerrado = q("Este movimiento afecta a un período contable\rque fue cerrado y no se puede borrar.");
    const QString liquidado = q("Este movimiento afecta a un gasto de una liquidación\rque fue aceptada y no se puede borrar.");
    const struct {
        const char *tabla;
        const char *campo;
        int nroop;
        QString negativa;
    } casos[] = {{"Movimientos", "Cerrada", 2, cerrado}, {"Movimientos", "Cerrada", 1, cerrado},
                 {"Gastos", "LIQUIDADO", 1, liquidado}, {"Gastos", "LIQUIDADO", 2, liquidado}};
    for (const auto &caso : casos) {
        // A new account for each case, so that the flag set by one does not refuse the next.
        CuentaConPago c;
        db::Table *tabla = QString::fromLatin1(caso.tabla) == q("Gastos") ? c.dm.Gastos : c.dm.Movimientos;
        // The key is the invoice's REF 7 or the movement's number, according to the table.
        CambiarFila(tabla, {tabla == c.dm.Gastos ? 7.0 : c.pago}, caso.campo, true);
        c.ir(caso.nroop);
        const PlanDeBorrado plan = PlanearBorrado(c.dm);
        EXPECT_EQ(plan.accion, Accion::Nada) << caso.campo << caso.nroop;
        EXPECT_EQ(plan.negativa, caso.negativa) << caso.campo << caso.nroop;
    }
    CuentaConPago c;
    CambiarFila(c.dm.Movimientos, {c.pago}, "Cerrada", true);
    c.ir(2);
    // A payment is the invoice's: it is refused as such before its period is looked at.
    EXPECT_EQ(NegativaAModificar(c.dm).texto, q("Este registro no puede ser modificado."));
    // This row points to the same closed movement but has no invoice in COD, so the check reaches
    // the period and gives the other refusal.
    c.fila(3, 0, 5, -595, {{"CONTABLE", c.pago}});
    c.ir(3);
    const Negativa negativa = NegativaAModificar(c.dm);
    EXPECT_EQ(negativa.texto, q("Este movimiento afecta a un período contable\rque fue cerrado y no se puede modificar."));
    EXPECT_FALSE(negativa.informacion);
}

// What the window asked before is decided again inside the write: a movement another workstation
// closed meanwhile (as a period closing does) is neither modified nor deleted, and nothing is written.
TEST(CuentaDeProveedor, AMovementClosedSinceTheWindowAskedIsNeitherModifiedNorDeleted)
{
    CuentaConPago c;
    IngresarAnticipo(c.dm, 101, q("P"), {5, QDate(2026, 4, 3), q("A"), 300}, 0, 9); // 3
    c.ir(3);
    ASSERT_TRUE(NegativaAModificar(c.dm).texto.isEmpty());
    // The plan is made while the movement is still open, and is used below after it was closed.
    const PlanDeBorrado plan = PlanearBorrado(c.dm);
    ASSERT_EQ(plan.accion, Accion::Anticipo);
    // Written by SQL and not through the table's cursor, to stand for a change that came from
    // elsewhere.
    Ejecutar(c.dm.Movimientos, q("UPDATE Movimientos SET Cerrada = 1 WHERE Ref = -1"));
    const struct {
        const char *nombre;
        std::function<void()> operacion;
        QString negativa;
    } casos[] = {
        {"modificar", [&] { ModificarFila(c.dm, {5, QDate(2026, 5, 1), q("Anticipo corregido"), 250}); },
         q("Este movimiento afecta a un período contable\rque fue cerrado y no se puede modificar.")},
        {"borrar", [&] { Borrar(c.dm, plan); }, q("Este movimiento afecta a un período contable\rque fue cerrado y no se puede borrar.")},
    };
    for (const auto &caso : casos) {
        c.ir(3);
        try {
            caso.operacion();
            // Reached only if the operation did not throw, that is, if the closed movement was not
            // noticed.
            ADD_FAILURE() << caso.nombre;
        } catch (const FallaDePlanilla &falla) {
            EXPECT_EQ(falla.mensaje, caso.negativa) << caso.nombre;
        }
        // The movement and the account row must both keep the 300 and the text first entered,
        // after each attempt.
        EXPECT_EQ(c.contar("Movimientos", "Ref = -1 AND Debe = 300"), 1) << caso.nombre;
        EXPECT_EQ(c.contar("CtaProveedores", "NROOP = 3 AND HABER = 300 AND CONCEPTO = 'A'"), 1) << caso.nombre;
    }
}

// A note or an advance of nothing, or of less, moves no money: refused alike, nothing written.
TEST(CuentaDeProveedor, ANoteOrAdvanceOfNothingIsRefusedAndWritesNothing)
{
    CuentaConPago c;
    const int filas = c.contar("CtaProveedores", "1 = 1"), movimientos = c.contar("Movimientos", "1 = 1");
    for (const double importe : {0.0, -200.0}) {
        // Built again for each amount. Both kinds of note and the advance are tried, since each
        // has its own call.
        const std::function<void()> operaciones[] = {
            [&] { IngresarNota(c.dm, 101, {5, QDate(2026, 4, 1), q("Nota"), importe}, true); },
            [&] { IngresarNota(c.dm, 101, {5, QDate(2026, 4, 1), q("Nota"), importe}, false); },
            [&] { IngresarAnticipo(c.dm, 101, q("P"), {5, QDate(2026, 4, 3), q("A"), importe}, 0, 9); },
        };
        for (const auto &operacion : operaciones) {
            try {
                operacion();
                ADD_FAILURE() << importe;
            } catch (const FallaDePlanilla &falla) {
                EXPECT_EQ(falla.mensaje, q("El importe debe ser mayor que cero."));
            }
        }
    }
    EXPECT_EQ(c.contar("CtaProveedores", "1 = 1"), filas);
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), movimientos);
}

TEST(CuentaDeProveedor, ModifyingARowMovesItsMovementAndCarriesTheBalances)
{
    CuentaConPago c;
    IngresarAnticipo(c.dm, 101, q("P"), {5, QDate(2026, 4, 3), q("A"), 300}, 0, 9); // 3
    // Before the change row 3 stands at -600 + 300 = -300, and this debit after it at -400.
    c.fila(4, 100, 0, -400);
    c.ir(3);
    EXPECT_TRUE(NegativaAModificar(c.dm).texto.isEmpty());
    ModificarFila(c.dm, {5, QDate(2026, 5, 1), q("Anticipo corregido"), 250});
    EXPECT_EQ(c.contar("Movimientos", "Ref = -1 AND Debe = 250 AND Fecha = '2026-05-01'"), 1);
    EXPECT_EQ(c.contar("CtaProveedores", "NROOP = 3 AND HABER = 250 AND CONCEPTO = 'Anticipo corregido'"), 1);
    // With 250 in place of 300, row 3 becomes -350 and the row after it -450. The rows before it
    // stay.
    EXPECT_EQ(c.saldos(), (QList<double>{-1000, -600, -350, -450}));
}

TEST(CuentaDeProveedor, AFailureMidDeletionLeavesEveryTableAsItWas)
{
    CuentaConPago c;
    SKIP_ON_SERVER("the refusal is a SQLite trigger");
    // The trigger makes the database refuse to delete the invoice. The payment, its movement and
    // the account rows belong to the same deletion, so they must come back if they were already
    // removed.
    Ejecutar(c.dm.Gastos, q("CREATE TRIGGER NoBorrar BEFORE DELETE ON Gastos BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
    c.ir(1);
    EXPECT_THROW(Borrar(c.dm, PlanearBorrado(c.dm)), FallaDePlanilla);
    // Read again from the database, so that the balances checked are the stored ones and not those
    // the table had in memory.
    c.dm.CtaProveedores->refresh();
    EXPECT_EQ(c.saldos(), (QList<double>{-1000, -600}));
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 1);
    EXPECT_EQ(c.contar("Gastos", "1 = 1"), 1);
}
