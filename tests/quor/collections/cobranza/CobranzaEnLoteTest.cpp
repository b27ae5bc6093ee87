/*
 * Follows one payment of a batch from its plan to the ledger, the current account and the
 * balances, with no receipt. cobro() writes the owner's balance rows and gives the same figures to
 * PlanificarCobroDeLote. AsentarSinRecibo posts the plan inside an OperacionDePlanilla that the
 * caller opens and confirms. The money covers interest, then charges, then expenses, going from
 * the last account to the first within each kind, and what is left becomes an advance on account
 * 0.
 */
#include "quor/collections/cobranza/AsientoDeCobranza.h"
#include "quor/collections/cobranza/CobranzaEnLote.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/collections/CajaDePrueba.h"
#include "tests/quor/collections/CuentasDePrueba.h"

#include "common/Dinero.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

class CobroDeLotePrueba : public CajaDePrueba
{
protected:
    // Owner 5001 with exactly these balance rows, paying `monto` on 20/03/2026.
    CobroDeLote cobro(const QList<SaldoDeCuenta> &saldos, double monto)
    {
        // The cases of a test share one database, so each starts by emptying what the one before
        // it posted. EXPECT is used because ASSERT cannot appear in a function that returns a
        // value.
        for (const char *tabla : {"CtaCte", "Movimientos", "Saldos"})
            EXPECT_TRUE(dm.Database1->execute(q("DELETE FROM ") + q(tabla), {}));
        // The rows were deleted by SQL, behind the table's back; it must reread before new rows
        // are added.
        dm.Saldos->refresh();
        CobroDeLote c;
        // Only the part common to all payments is copied; the batch's own date, amount and
        // balances are set below.
        static_cast<PagoDePropietario &>(c) = CobranzaDe5001();
        c.fecha = QDate(2026, 3, 20);
        c.monto = Dinero::ADiezmilesimos(monto);
        c.saldos = saldos;
        // The stored rows must match c.saldos, since a plan made from other balances would be
        // refused when posted.
        for (const SaldoDeCuenta &s : saldos)
            Agregar(dm.Saldos, {{q("PROPIETARI"), 5001}, {q("CUENTA"), s.cuenta}, {q("EDIFICIO"), 5},
                                {q("FECHA"), QDate(2026, 3, 1)}, {q("SALDO_E"), s.saldoE}, {q("SALDO_I"), s.saldoI},
                                {q("SALDO_G"), s.saldoG}, {q("LEGALES"), false}});
        return c;
    }

    // "account rubro detail amount" of each ledger movement, in order.
    QString movimientos()
    {
        return leerFilas("%d %d %s %.2f", q("SELECT Cuenta, Subcuenta, Detalle, Haber FROM Movimientos ORDER BY rowid"));
    }
    // "account concept E|I|G" of each current-account entry, in order, with its balances after it.
    QString asientos()
    {
        // CONCEPTO and GASTOS_DES are printed together, so the text shows whichever of the two
        // columns holds it.
        return leerFilas("%d %s%s %.2f|%.2f|%.2f",
                         q("SELECT CUENTA, CONCEPTO, GASTOS_DES, EXPENSA_S, INTERES_AC, GASTOS_S FROM CtaCte ORDER BY rowid"));
    }
    // "account:E|I|G" of each balance row.
    QString saldos()
    {
        return leerFilas("%d:%.2f|%.2f|%.2f", q("SELECT CUENTA, SALDO_E, SALDO_I, SALDO_G FROM Saldos ORDER BY CUENTA"));
    }
};

// Holds what is owed and paid, then the text expected from each of the three readers above.
struct Caso {
    const char *nombre;
    QList<SaldoDeCuenta> saldos;
    double monto;
    const char *movimientos, *asientos, *saldos_;
};

TEST_F(CobroDeLotePrueba, ElPagoCubreInteresesGastosYExpensasDeLaUltimaCuentaALaPrimeraYElRestoEsAnticipo)
{
    // In the third case 40 pays interest of 7 and 5 and charges of 20, which leaves 8 for account
    // 1's expenses: 50 - 8 = 42. In the fourth, 200 - 30 - 100 leaves 70 in advance, so account 0
    // ends at -70.
    const Caso casos[] = {
        {"interest, then expenses in part",
         {{0, 100, 10, 0}}, 60,
         "0 20 Propietario 1 - 1 10.00 ; 0 3 Propietario 1 - 1 50.00",
         "0 Pago de intereses 100.00|0.00|0.00 ; 0 Pago de expensas 50.00|0.00|0.00", "0:50.00|0.00|0.00"},
        {"the last account first",
         {{0, 100, 0, 0}, {1, 100, 0, 0}}, 150,
         "1 3 Propietario 1 - 1 100.00 ; 0 3 Propietario 1 - 1 50.00",
         "1 Pago de expensas 0.00|0.00|0.00 ; 0 Pago de expensas 50.00|0.00|0.00", "0:50.00|0.00|0.00 ; 1:0.00|0.00|0.00"},
        {"every interest before any charge, every charge before any expense",
         {{0, 100, 5, 20}, {1, 50, 7, 0}}, 40,
         "1 20 Propietario 1 - 1 7.00 ; 0 20 Propietario 1 - 1 5.00 ; 0 30 RGP: Propietario 1 - 1 20.00 ; "
         "1 3 Propietario 1 - 1 8.00",
         "1 Pago de intereses 50.00|0.00|0.00 ; 0 Pago de intereses 100.00|0.00|20.00 ; "
         "0 Pago de gastos part. 100.00|0.00|0.00 ; 1 Pago de expensas 42.00|0.00|0.00",
         "0:100.00|0.00|0.00 ; 1:42.00|0.00|0.00"},
        {"over the debt: the rest in advance on the first account",
         {{0, 100, 0, 30}, {1, 0, 0, 0}}, 200,
         "0 30 RGP: Propietario 1 - 1 30.00 ; 0 3 Propietario 1 - 1 100.00 ; 0 3 Pago a cuenta Propietario 1 - 1 70.00",
         "0 Pago de gastos part. 100.00|0.00|0.00 ; 0 Pago de expensas 0.00|0.00|0.00 ; 0 Anticipo -70.00|0.00|0.00",
         "0:-70.00|0.00|0.00 ; 1:0.00|0.00|0.00"},
        {"an earlier credit grows by the rest", {{0, -20, 0, 0}}, 30,
         "0 3 Pago a cuenta Propietario 1 - 1 30.00", "0 Anticipo -50.00|0.00|0.00", "0:-50.00|0.00|0.00"},
        {"nothing collected, nothing posted", {{0, 100, 10, 0}}, 0, "", "", "0:100.00|10.00|0.00"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const PlanDeCobranza plan = PlanificarCobroDeLote(cobro(caso.saldos, caso.monto));
        ASSERT_TRUE(EjecutarSinFalla([&] {
            // The operation must be open before the first row is posted. If the posting throws,
            // confirmar() is not reached.
            OperacionDePlanilla operacion(dm);
            AsentarSinRecibo(dm, plan);
            operacion.confirmar();
        }));
        EXPECT_EQ(movimientos(), q(caso.movimientos));
        EXPECT_EQ(asientos(), q(caso.asientos));
        EXPECT_EQ(saldos(), q(caso.saldos_));
    }
}

TEST_F(CobroDeLotePrueba, LosMovimientosLlevanElCanalDelLoteYLaFechaDelSaldoNoCambia)
{
    // The 60 splits into 10 of interest and 50 of expenses, hence two movements and two entries
    // below.
    const PlanDeCobranza plan = PlanificarCobroDeLote(cobro({{0, 100, 10, 0}}, 60));
    ASSERT_TRUE(EjecutarSinFalla([&] {
        OperacionDePlanilla operacion(dm);
        AsentarSinRecibo(dm, plan);
        operacion.confirmar();
    }));
    // Moneda holds the receipt number in a desk collection. With no receipt, both movements carry
    // 1 there, and Ref names the owner.
    EXPECT_EQ(leerFilas("%d %d %d %s %d %d", q("SELECT Periodo, Edificio, Moneda, Fecha, Ref, Columna FROM Movimientos ORDER BY rowid")),
              q("1 5 1 2026-03-20 5001 19 ; 1 5 1 2026-03-20 5001 19"));
    EXPECT_EQ(leerFilas("%d %s %.2f %.2f", q("SELECT PROPIETARI, FECHA, INTERES_PA, EXPENSA_H FROM CtaCte ORDER BY rowid")),
              q("5001 2026-03-20 10.00 0.00 ; 5001 2026-03-20 0.00 50.00"));
    // The payment is dated 20/03, but the balance row keeps its date of 01/03.
    EXPECT_EQ(leer(q("SELECT FECHA FROM Saldos")).toDate(), QDate(2026, 3, 1));
}

} // namespace
