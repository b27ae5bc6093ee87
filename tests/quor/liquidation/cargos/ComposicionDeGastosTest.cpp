/*
 * Follows a payment against an owner's charge through its whole life: composed as an unposted
 * ledger movement, accepted, edited and deleted. Accepting writes the movement, a credit in the
 * current account and the owner's balance as one unit, so a failure in one leaves none of them.
 * The value returned on acceptance describes what was settled, and later edits and deletions need
 * the latest one to undo it. Failures are provoked by counting posts, and the typed movement must
 * survive them so that it can be accepted again.
 */
#include "quor/liquidation/cargos/ComposicionDeGastos.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/OtraSesion.h"
#include "tests/quor/liquidation/CobranzaDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

class ComposicionDeGastos : public CobranzaDePrueba
{
protected:
    // The date and the 9 reappear in the movement as Fecha and Subcuenta.
    const DatosDeCobranza cobranza{QDate(2026, 3, 9), 9};

    // The counter lives inside the hook and starts at 0 when it is installed, so set it just
    // before the operation under test. Only post number `cual` fails; those after it go through,
    // including any made while recovering.
    void fallarEnPost(int cual)
    {
        int posts = 0;
        dm.Database1->setFailureHook([cual, posts](db::Database::FailurePoint p) mutable {
            return p == db::Database::FailurePoint::Post && ++posts == cual;
        });
    }
    void ponerHaber(double haber) { ASSERT_TRUE(dm.Movimientos->fieldByName(q("Haber"))->setValue(haber)); }
};

TEST_F(ComposicionDeGastos, ElCreditoSaldaElGastoEnLasTresTablas)
{
    // The charge on the current row is the one proposed, so the row is chosen before composing.
    ASSERT_TRUE(dm.CtaCte2->locate(q("GASTOS_DES"), {q("Cochera")}));
    EXPECT_EQ(AgregarMovimientoDeGasto(dm, cobranza), q("Cochera"));
    EXPECT_EQ(filas("Movimientos"), 0); // nothing written until it is accepted
    const GastoCompuesto gasto = AceptarGasto(dm, cobranza, q("Cochera"));

    EXPECT_EQ(valor(q("SELECT Edificio || '|' || Cuenta || '|' || Periodo || '|' || Fecha || '|' || Subcuenta || '|' || "
                      "Detalle || '|' || Haber || '|' || Moneda || '|' || Ref FROM Movimientos")).toString(),
              q("5|0|1|2026-03-09|9|RGP: Cochera - Propietario 1 (1)|60.0|42|5001"));
    // The charges balance falls from 100 to 40 by the credit of 60, and TOTAL is 40 + 7 of
    // expenses + 3 of interest = 50. REF here equals the movement's Moneda, 42.
    EXPECT_EQ(valor(q("SELECT FECHA || '|' || GASTOS_DES || '|' || GASTOS_H || '|' || GASTOS_S || '|' || EXPENSA_S || '|' || "
                      "INTERES_AC || '|' || TOTAL || '|' || REF FROM CtaCte WHERE GASTOS_H > 0 AND PROPIETARI = 5001 AND CUENTA = 0")).toString(),
              q("2026-03-09|RGP: Cochera - Propietario 1 (1)|60.0|40.0|7.0|3.0|50.0|42.0"));
    EXPECT_DOUBLE_EQ(saldoG(), 40);
    EXPECT_EQ(valor(q("SELECT FECHA FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0")).toString(), q("2026-03-09"));
    EXPECT_EQ(gasto.importe, 60);
    EXPECT_EQ(gasto.descripcion, q("Cochera"));
}

TEST_F(ComposicionDeGastos, UnaFallaNoDejaNadaYElMovimientoSigueComoSeEscribio)
{
    AgregarMovimientoDeGasto(dm, cobranza);
    ponerHaber(35);
    fallarEnPost(3); // the balance row, after the movement and the credit were written
    EXPECT_THROW(AceptarGasto(dm, cobranza, q("Luz")), FallaDePlanilla);
    dm.Database1->setFailureHook(nullptr);
    EXPECT_EQ(filas("Movimientos"), 0);
    // The two rows are the charges that existed before; the credit is gone.
    EXPECT_EQ(filas("CtaCte"), 2);
    EXPECT_DOUBLE_EQ(saldoG(), 100);
    // The movement is still being inserted and keeps the typed 35, so the user can retry without
    // writing it again.
    EXPECT_EQ(dm.Movimientos->state(), db::Table::State::Insert);
    EXPECT_EQ(dm.Movimientos->fieldByName(q("Haber"))->asFloat(), 35);
}

// Another workstation books movement N while the composed one, numbered N, is typed, and the
// operation then fails: the movement is put back as N + 1, the message says so, and accepting it
// again stores it there (N would be refused as taken at every try).
TEST_F(ComposicionDeGastos, UnMovimientoCuyoNumeroSeTomoVuelveConElSiguienteYSeAvisa)
{
    AgregarMovimientoDeGasto(dm, cobranza);
    ponerHaber(35);
    // The number is given when the movement is composed, before it is posted, which is why another
    // session can take it in the meantime.
    const qint64 dado = dm.Movimientos->fieldByName(q("NroOp"))->asInteger();
    OtraSesion otra(carpeta.carpetaDatos());
    otra.enviar(q("INSERT INTO Movimientos (NroOp, Edificio, Periodo, Cuenta, Detalle) VALUES (%1, 5, 1, 0, 'Otro')").arg(dado));
    ASSERT_TRUE(otra.esperar());
    fallarEnPost(3);
    // A try block is used because the text of the exception has to be examined. Only its end is
    // compared, since the reason for the failure comes first.
    try {
        AceptarGasto(dm, cobranza, q("Luz"));
        ADD_FAILURE() << "accepted";
    } catch (const FallaDePlanilla &falla) {
        EXPECT_TRUE(falla.mensaje.endsWith(q("\rEl número %1 fue tomado mientras tanto por otro registro; este lleva ahora el "
                                             "número %2.")
                                               .arg(dado)
                                               .arg(dado + 1)))
            << falla.mensaje.toStdString();
    }
    dm.Database1->setFailureHook(nullptr);
    EXPECT_EQ(dm.Movimientos->fieldByName(q("NroOp"))->asInteger(), dado + 1);
    // The second attempt writes under the new number with the amount typed before, 35.
    AceptarGasto(dm, cobranza, q("Luz"));
    EXPECT_EQ(valor(q("SELECT Haber FROM Movimientos WHERE NroOp = %1").arg(dado + 1)).toDouble(), 35);
}

// The balance goes from 100 to 60 with a credit of 40, to 75 when that credit becomes 25, and back
// to 100 on deletion. An edit that subtracted without undoing the first credit would give 35.
TEST_F(ComposicionDeGastos, EditarOBorrarDeshaceLoQueElGastoSaldo)
{
    AgregarMovimientoDeGasto(dm, cobranza);
    const GastoCompuesto luz = AceptarGasto(dm, cobranza, q("Luz"));
    ASSERT_DOUBLE_EQ(saldoG(), 60);

    // A failing edit leaves the first settlement whole.
    ASSERT_TRUE(dm.Movimientos->edit());
    ponerHaber(25);
    // The failure comes at the fourth post, so the three writes made earlier in the same edit have
    // to be undone as well.
    fallarEnPost(4);
    EXPECT_THROW(AceptarGasto(dm, cobranza, q("Luz"), &luz), FallaDePlanilla);
    dm.Database1->setFailureHook(nullptr);
    EXPECT_DOUBLE_EQ(saldoG(), 60);
    EXPECT_EQ(valor(q("SELECT GROUP_CONCAT(GASTOS_H) FROM CtaCte WHERE GASTOS_H > 0")).toString(), q("40.0"));
    EXPECT_EQ(valor(q("SELECT Haber FROM Movimientos")).toDouble(), 40);
    EXPECT_EQ(dm.Movimientos->state(), db::Table::State::Edit);

    // The failed edit settled nothing new, so `luz` still describes what is in the tables and is
    // passed again. After this success `editado` takes its place.
    const GastoCompuesto editado = AceptarGasto(dm, cobranza, q("Luz"), &luz);
    EXPECT_DOUBLE_EQ(saldoG(), 75);
    EXPECT_EQ(valor(q("SELECT GROUP_CONCAT(GASTOS_H || '/' || GASTOS_S) FROM CtaCte WHERE GASTOS_H > 0")).toString(), q("25.0/75.0"));
    EXPECT_EQ(filas("Movimientos"), 1);

    BorrarGasto(dm, editado);
    EXPECT_DOUBLE_EQ(saldoG(), 100);
    EXPECT_EQ(filas("Movimientos"), 0);
    EXPECT_EQ(filas("CtaCte"), 2);
}

} // namespace
