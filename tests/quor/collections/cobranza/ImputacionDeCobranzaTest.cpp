/*
 * Checks how one amount is shared among the accounts chosen for payment, and what is then posted
 * with its receipt. Elegida() describes a debt, cobranza() stores it as a balance row of owner
 * 5001 and hands the same figures to PlanificarImputacion, and AsentarCobranza posts the resulting
 * plan. Late-payment interest and interest are paid first, then charges, the other accounts'
 * expenses and account 0's; any rest goes to account 0. The texts are compared in posting order,
 * so a change in that order fails even if the balances agree.
 */
#include "quor/collections/cobranza/AsientoDeCobranza.h"
#include "quor/collections/cobranza/ImputacionDeCobranza.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/collections/CajaDePrueba.h"
#include "tests/quor/collections/CuentasDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Saldos is counted here because a payment can add a row to it, the account 0 made for the rest.
const char *const Tablas[] = {"Recibos", "RecibosD", "Movimientos", "CtaCte", "Saldos"};

QString Descripcion(int cuenta)
{
    return cuenta == 0 ? q("Expensas comunes") : q("Expensas extraordinarias");
}

// A chosen account as the list shows it: capital, interest, late-payment interest, particular
// expenses.
TMyCobranza Elegida(int cuenta, double capital, double interes = 0, double punitorios = 0, double gastos = 0)
{
    // The fields are filled by position. The 45 is the days late, given only with late-payment
    // interest, and it comes out in the movement's detail as "2do.V. 45 días".
    return TMyCobranza{cuenta, Descripcion(cuenta), capital, interes, punitorios, punitorios > 0 ? 45 : 0, gastos};
}

class Imputacion : public CajaDePrueba
{
protected:
    // Owner 5001 owes on each chosen account what the list shows, and has no other balance row
    // unless `conCuenta0`.
    CobranzaImputada cobranza(const QList<TMyCobranza> &cuentas, double monto, bool conCuenta0 = true)
    {
        // The owner's earlier balances are removed, so that only the rows written below count and
        // a second case does not add to the first.
        EXPECT_TRUE(dm.Database1->execute(q("DELETE FROM Saldos WHERE PROPIETARI = 5001"), {}));
        dm.Saldos->refresh();
        CobranzaImputada c;
        static_cast<PagoDePropietario &>(c) = CobranzaDe5001();
        c.monto = monto;
        c.cuentas = cuentas;
        // This name differs from Descripcion(0), so a text built from the wrong one of the two
        // would show.
        c.nombreCuenta0 = q("Expensas ordinarias");
        QList<TMyCobranza> saldos = cuentas;
        // The extra account 0 goes into the balances but not into c.cuentas: the owner has the
        // row, yet did not choose to pay it.
        if (conCuenta0 && std::none_of(cuentas.begin(), cuentas.end(), [](const TMyCobranza &e) { return e.Cuenta == 0; }))
            saldos << Elegida(0, 0);
        for (const TMyCobranza &e : saldos) {
            // Late-payment interest has no place in these rows. It exists only in the chosen
            // account, which is why the expected entries first add it as -10.00 and then pay it as
            // 10.00, leaving the balance alone.
            Agregar(dm.Saldos, {{q("PROPIETARI"), 5001}, {q("CUENTA"), e.Cuenta}, {q("EDIFICIO"), 5},
                                {q("DESCRIPCIO"), e.Descripcion}, {q("SALDO_E"), e.Capital}, {q("SALDO_I"), e.Interes},
                                {q("SALDO_G"), e.GastosPart}, {q("LEGALES"), false}});
            c.saldos << SaldoDeCuenta{e.Cuenta, e.Capital, e.Interes, e.GastosPart};
        }
        return c;
    }

    // "account concept amount" of each current-account entry, in order.
    QString asientos()
    {
        // COALESCE is needed because a sum with a null is null in SQL, and an entry need not fill
        // all three columns.
        return leerFilas("%d %s %.2f", q("SELECT CUENTA, CONCEPTO, COALESCE(EXPENSA_H, 0) + COALESCE(INTERES_PA, 0) "
                                         "+ COALESCE(GASTOS_H, 0) FROM CtaCte WHERE PROPIETARI = 5001 ORDER BY rowid"));
    }
    // Gives "concept|amount" of each receipt line, in order.
    QString lineas()
    {
        return leerFilas("%s|%.2f", q("SELECT CONCEPTO, MONTO FROM RecibosD ORDER BY rowid"));
    }
    // "account:E|I|G" of each of owner 5001's balance rows.
    QString saldos()
    {
        return leerFilas("%d:%.2f|%.2f|%.2f", q("SELECT CUENTA, SALDO_E, SALDO_I, SALDO_G FROM Saldos "
                                                "WHERE PROPIETARI = 5001 ORDER BY CUENTA"));
    }
    QList<int> cuentas()
    {
        QList<int> n;
        for (const char *tabla : Tablas)
            n << filas(tabla);
        return n;
    }
};

// Describes the chosen debts and the amount paid, whether an account-0 row exists beforehand, and
// the expected entries, receipt lines and balances.
struct Caso {
    const char *nombre;
    QList<TMyCobranza> cuentas;
    double monto;
    bool conCuenta0;
    const char *asientos, *lineas, *saldos;
};

TEST_F(Imputacion, ElMontoPagaCadaDeudaEnteraEnSuOrdenYElRestoQuedaEnLaCuenta0)
{
    // Interest is paid whole or skipped; expenses can be paid in part. In the first case 50 does
    // not cover account 0's interest of 80, so it pays account 1's 30, and the 20 left lowers that
    // account's expenses from 200 to 180. In the third the debts add up to 10 + 30 + 25 + 200 +
    // 300 = 565, so 600 leaves 35 and account 0 ends at -35.
    const Caso casos[] = {
        {"the second account's interest is paid, the first's skipped",
         {Elegida(0, 300, 80), Elegida(1, 200, 30)}, 50, true,
         "1 Pago de intereses 30.00 ; 1 Pago a cta. 20.00",
         "Expensas extraordinarias: Pago de intereses ac.|30.00 ; Pago a cuenta Expensas extraordinarias|20.00",
         "0:300.00|80.00|0.00 ; 1:180.00|0.00|0.00"},
        {"the other accounts' expenses before account 0's",
         {Elegida(0, 300), Elegida(1, 200)}, 350, true,
         "1 Pago de expensas 200.00 ; 0 Pago a cta. 150.00",
         "Expensas extraordinarias|200.00 ; Pago a cuenta Expensas comunes|150.00",
         "0:150.00|0.00|0.00 ; 1:0.00|0.00|0.00"},
        {"late-payment interest, interest and charges first, the rest on future expenses",
         {Elegida(0, 300, 0, 0, 25), Elegida(1, 200, 30, 10)}, 600, true,
         "1 Punitorios 2do.v. -10.00 ; 1 Pago punit. 2do.v. 10.00 ; 1 Pago de intereses 30.00 ; 0 Pago de gastos 25.00 ; "
         "1 Pago de expensas 200.00 ; 0 Pago de expensas 300.00 ; 0 Pago a cta. futuras expensas 35.00",
         "Expensas extraordinarias: Punitorios pago 2do. venc.|10.00 ; Expensas extraordinarias: Pago de intereses ac.|30.00 ; "
         "Expensas comunes: Pago de gastos particulares|25.00 ; Expensas extraordinarias|200.00 ; Expensas comunes|300.00 ; "
         "Pago a cta. futuras expensas|35.00",
         "0:-35.00|0.00|0.00 ; 1:0.00|0.00|0.00"},
        {"the dialog's total pays every account whole and leaves nothing",
         {Elegida(0, 300, 0, 0, 25), Elegida(1, 200, 30, 10)}, 565, true,
         "1 Punitorios 2do.v. -10.00 ; 1 Pago punit. 2do.v. 10.00 ; 1 Pago de intereses 30.00 ; 0 Pago de gastos 25.00 ; "
         "1 Pago de expensas 200.00 ; 0 Pago de expensas 300.00",
         "Expensas extraordinarias: Punitorios pago 2do. venc.|10.00 ; Expensas extraordinarias: Pago de intereses ac.|30.00 ; "
         "Expensas comunes: Pago de gastos particulares|25.00 ; Expensas extraordinarias|200.00 ; Expensas comunes|300.00",
         "0:0.00|0.00|0.00 ; 1:0.00|0.00|0.00"},
        {"expenses paid in part with what is left",
         {Elegida(1, 200)}, 100.50, true,
         "1 Pago a cta. 100.50", "Pago a cuenta Expensas extraordinarias|100.50", "0:0.00|0.00|0.00 ; 1:99.50|0.00|0.00"},
        {"without an account-0 row one is made for the rest",
         {Elegida(1, 200)}, 250, false,
         "1 Pago de expensas 200.00 ; 0 Pago a cta. futuras expensas 50.00",
         "Expensas extraordinarias|200.00 ; Pago a cta. futuras expensas|50.00", "0:-50.00|0.00|0.00 ; 1:0.00|0.00|0.00"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Recibos is not emptied, so receipt numbers go on rising from case to case; none of the
        // texts compared here contains one. Saldos is rewritten by cobranza().
        for (const char *tabla : {"CtaCte", "RecibosD", "Movimientos"})
            ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM ") + q(tabla), {}));
        const PlanDeCobranza plan = PlanificarImputacion(cobranza(caso.cuentas, caso.monto, caso.conCuenta0));
        ASSERT_TRUE(EjecutarSinFalla([&] { AsentarCobranza(dm, plan); }));
        EXPECT_EQ(asientos(), q(caso.asientos));
        EXPECT_EQ(lineas(), q(caso.lineas));
        EXPECT_EQ(saldos(), q(caso.saldos));
    }
}

TEST_F(Imputacion, LosMovimientosYAsientosLlevanElReciboYElPropietario)
{
    const qint64 anterior = recibo(5002, QDate(2026, 3, 1), 10);
    // The debts come to 25 + 10 + 200 + 300 = 535, so 65 of the 600 is left for account 0.
    const PlanDeCobranza plan = PlanificarImputacion(cobranza({Elegida(0, 300, 0, 0, 25), Elegida(1, 200, 0, 10)}, 600));
    qint64 numero = 0;
    ASSERT_TRUE(EjecutarSinFalla([&] { numero = AsentarCobranza(dm, plan); }));
    EXPECT_EQ(numero, anterior + 1);
    EXPECT_EQ(leerFilas("%d|%d|%.2f|%d", q("SELECT EDIFICIO, PROPIETARIO, TOTAL, CUENTA FROM Recibos WHERE NUMERO = ?"), {numero}),
              q("5|5001|600.00|0"));
    // There are five movements but six entries, since the -10.00 that adds the late-payment
    // interest does not reach the ledger. The rest goes to rubro 3, the same as expenses.
    EXPECT_EQ(leerFilas("%d/%d %.2f %s", q("SELECT Subcuenta, Cuenta, Haber, Detalle FROM Movimientos ORDER BY NroOp")),
              q("20/1 10.00 (2do.V. 45 días) Propietario 1 - 1 ; 30/0 25.00 RGP: Propietario 1 - 1 ; "
                "3/1 200.00 Propietario 1 - 1 ; 3/0 300.00 Propietario 1 - 1 ; 3/0 65.00 Propietario 1 - 1"));
    // Counts the movements with another receipt, owner or date, so 0 is the expected answer.
    EXPECT_EQ(leer(q("SELECT COUNT(*) FROM Movimientos WHERE Moneda <> ? OR Ref <> 5001 OR Fecha <> ?"),
                   {numero, QDate(2026, 3, 15)}).toInt(), 0);
    EXPECT_EQ(leer(q("SELECT COUNT(*) FROM CtaCte WHERE PROPIETARI = 5001 AND (REF <> ? OR FECHA <> ?)"),
                   {numero, QDate(2026, 3, 15)}).toInt(), 0);
    // One line for each amount paid: 10, 25, 200, 300 and 65.
    EXPECT_EQ(leer(q("SELECT COUNT(*) FROM RecibosD WHERE NUMERO = ?"), {numero}).toInt(), 5);
    EXPECT_EQ(leer(q("SELECT GASTOS_DES FROM CtaCte WHERE GASTOS_H > 0")).toString(), q("RGP Propietario 1 - 1"));
}

TEST_F(Imputacion, UnaFallaEnCualquierPasoNoDejaNada)
{
    const PlanDeCobranza plan = PlanificarImputacion(cobranza({Elegida(1, 200, 30, 10)}, 400, false));
    // The step numbers below point at rows of this plan, so its length is fixed first. The 17 rows
    // are the receipt, four movements, five entries, three balance rows and four receipt lines. A
    // change in the plan's shape means choosing those steps again.
    ASSERT_EQ(plan.filas.size(), 17);
    // The count comes after cobranza(), which itself rewrites the balance rows.
    const QList<int> antes = cuentas();
    // The receipt, an entry of the first pass, the movement of the third, the account-0 row made
    // for the rest and the receipt's last line.
    for (int cual : {1, 3, 8, 13, 17}) {
        fallarEnPost(cual);
        EXPECT_FALSE(EjecutarSinFalla([&] { AsentarCobranza(dm, plan); })) << cual;
        dm.Database1->setFailureHook({});
        EXPECT_EQ(cuentas(), antes) << cual;
        // Only account 1 may appear: the account-0 row made for the rest must be gone too when a
        // later step fails.
        EXPECT_EQ(saldos(), q("1:200.00|30.00|0.00")) << cual;
    }
}

} // namespace
