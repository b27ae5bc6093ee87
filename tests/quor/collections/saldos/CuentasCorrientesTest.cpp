/*
 * These tests run the operations of the owners' current accounts against a test database and read
 * the rows back with SQL. The data lives in two places that must agree: ledger entries in CtaCte,
 * each with running balances, and one Saldos row per owner and account with the current ones. A
 * typical test seeds rows, points the tables at one account with mostrar, runs an operation inside
 * EjecutarSinFalla and compares the stored text. The filter and current row set by mostrar are
 * input to the recalculation, so it has to come first. Some tests also make a chosen post fail, to
 * check that nothing partial stays behind.
 */
#include "quor/collections/saldos/CuentaDePropietario.h"
#include "quor/collections/saldos/CuentasDelEdificio.h"
#include "quor/collections/saldos/GastosParticulares.h"
#include "quor/collections/saldos/InclusionEnBoletas.h"
#include "quor/collections/saldos/RecalculoDeSaldos.h"
#include "quor/collections/saldos/SaldosIniciales.h"
#include "quor/liquidation/cargos/ComposicionDeGastos.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/collections/CuentasDePrueba.h"

#include <cmath>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Tests share the table filters and cursors of dm, so a test that switches accounts, or has run a
// composition in between, calls mostrar again before the next step that depends on them.
class CuentasCorrientes : public CuentasDePrueba
{
protected:
    // `CtaCte` and `Saldos` on the owner's account, as the current-account window leaves them.
    void mostrar(double propietario, int cuenta)
    {
        // Both tables get the same owner and account filter. The recalculation works on what the
        // filter shows, which is how the entries of other owners stay out of it.
        for (db::Table *t : {dm.CtaCte, dm.Saldos}) {
            ASSERT_TRUE(t->setFilter(FiltroDeCuenta(propietario, cuenta)));
            ASSERT_TRUE(t->setFiltered(true));
        }
        ASSERT_TRUE(dm.Saldos->first());
        // Leaves the newest entry current. The recalculation starts at the current entry, so a
        // test that wants the whole account rewritten must call first() afterwards.
        ASSERT_TRUE(dm.CtaCte->last());
    }
    QString saldos(double propietario, int cuenta)
    {
        // In SQL, || gives null as soon as one operand is null, so a match here also proves that
        // the three balances and the date are all set.
        return valor(q("SELECT SALDO_E || '|' || SALDO_I || '|' || SALDO_G || '|' || FECHA FROM Saldos "
                       "WHERE PROPIETARI = ? AND CUENTA = ?"),
                     {propietario, cuenta})
            .toString();
    }
    const CuentaDePropietario cuenta5001{5001, 5, 0, q("Expensas comunes")};
};

TEST_F(CuentasCorrientes, ElRecalculoReescribeLaCuentaDesdeLaEntradaElegidaYElSaldo)
{
    edificio({{q("INTXEXP"), 3.0}});
    entrada(5001, 0, QDate(2026, 1, 31), q("Saldo anterior"), {{q("EXPENSA_S"), 100.0}, {q("INTERES_AC"), 5.0}, {q("GASTOS_S"), 10.0}});
    // The stored EXPENSA_S of 1 is deliberately stale: the recalculation has to replace it with
    // 100 + 500 = 600, not build on it.
    entrada(5001, 0, QDate(2026, 2, 28), q("EXP. Ordinaria Febrero 2026"), {{q("EXPENSA_D"), 500.0}, {q("EXPENSA_S"), 1.0}});
    entrada(5001, 0, QDate(2026, 3, 9), q("Pago de expensas"), {{q("EXPENSA_H"), 600.004}});
    entrada(5002, 0, QDate(2026, 3, 9), q("EXP. Ordinaria Febrero 2026"), {{q("EXPENSA_D"), 70.0}});
    mostrar(5001, 0);
    // Starts from the first entry, whose own balances are kept as the base for those that follow.
    ASSERT_TRUE(dm.CtaCte->first());
    ASSERT_TRUE(EjecutarSinFalla([&] { RecalcularSaldos(dm, InteresDe(*dm.Edificios)); }));

    // The second entry earns 3% on the previous 100, so interest goes from 5 to 8 and the total is
    // 600 + 8 + 10 = 618. The payment of 600.004 earns nothing and leaves -0.004, with a total of
    // 17.996.
    EXPECT_EQ(entradas(5001, 0, q("ROUND(EXPENSA_S, 4) || '/' || INTERES_AC || '/' || GASTOS_S || '/' || ROUND(TOTAL, 4)")),
              q("100.0/5.0/10.0/115.0 ; 600.0/8.0/10.0/618.0 ; -0.004/8.0/10.0/17.996"));
    // The credit of less than a cent is rounded away on the balance row, with no sign left.
    EXPECT_EQ(saldos(5001, 0), q("0.0|8.0|10.0|2026-03-09"));
    // Negative zero compares equal to zero, so the sign bit needs a check of its own.
    EXPECT_FALSE(std::signbit(dm.Saldos->fieldByName(q("SALDO_E"))->asFloat()));
    // Owner 5002's entry is outside the filter, so its EXPENSA_S is still unset.
    EXPECT_EQ(entradas(5002, 0, q("EXPENSA_S")), QString());
    // The cursor ends on the last of the three entries although the work began at the first.
    EXPECT_EQ(dm.CtaCte->recNo(), 3);
}

TEST_F(CuentasCorrientes, ElRecalculoDesdeUnaEntradaTomaLosSaldosDeLaAnteriorYConLegalesNoHayInteres)
{
    edificio({{q("INTXEXP"), 3.0}});
    // With LEGALES set the account accrues no interest, even though the building's rate is 3%.
    saldo(5001, 0, {{q("LEGALES"), true}});
    entrada(5001, 0, QDate(2026, 1, 31), q("Saldo anterior"));
    entrada(5001, 0, QDate(2026, 2, 28), q("EXP. Ordinaria Febrero 2026"), {{q("EXPENSA_S"), 1000.0}, {q("INTERES_AC"), 12.0}});
    entrada(5001, 0, QDate(2026, 3, 31), q("EXP. Ordinaria Marzo 2026"), {{q("EXPENSA_D"), 500.0}});
    mostrar(5001, 0);
    // mostrar left the March entry current, so the January and February entries are only read
    // from, not rewritten.
    ASSERT_TRUE(EjecutarSinFalla([&] { RecalcularSaldos(dm, InteresDe(*dm.Edificios)); }));
    // January keeps its nulls and February its 1000 and 12. March becomes 1000 + 500 = 1500, and
    // its interest is 0: LEGALES drops the 12 carried from February as well as any new accrual.
    EXPECT_EQ(entradas(5001, 0, q("COALESCE(EXPENSA_S, '-') || '/' || COALESCE(INTERES_AC, '-')")),
              q("-/- ; 1000.0/12.0 ; 1500.0/0.0"));
    EXPECT_EQ(saldos(5001, 0), q("1500.0|0.0|0.0|2026-03-31"));
}

// What the desk's composition of particular expenses leaves behind when a settled credit is
// deleted: the balance row is right, the entries after the credit are not, until F2.
TEST_F(CuentasCorrientes, ElRecalculoReparaLoQueDejaBorrarUnGastoCompuesto)
{
    const CargoParticular cargo{QDate(2026, 3, 2), q("Cerrajero"), 300, 0};
    mostrar(5001, 0);
    ASSERT_TRUE(EjecutarSinFalla([&] { AbrirConSaldoAnterior(dm, cuenta5001, QDate(2026, 3, 1)); }));
    ASSERT_TRUE(EjecutarSinFalla([&] { IngresarGasto(dm, cuenta5001, cargo); }));

    ASSERT_TRUE(dm.Propietarios->findKey({5001}));
    // CtaCte2 is a second view of the ledger, narrowed to entries with a charge. The composition
    // credits its current row, so first() selects the 300 of Cerrajero.
    ASSERT_TRUE(dm.CtaCte2->open());
    ASSERT_TRUE(dm.CtaCte2->setFilter(q("Propietari = 5001 and Cuenta = 0 and GASTOS_D > 0")));
    ASSERT_TRUE(dm.CtaCte2->setFiltered(true));
    ASSERT_TRUE(dm.CtaCte2->first());
    const DatosDeCobranza cobranza{QDate(2026, 3, 9), 0};
    GastoCompuesto compuesto;
    // The order matters: the movement row is added first, its Haber is then typed as 100, and
    // AceptarGasto settles that amount. The result is kept because BorrarGasto needs it to undo
    // the credit.
    ASSERT_TRUE(EjecutarSinFalla([&] {
        AgregarMovimientoDeGasto(dm, cobranza);
        Poner(*dm.Movimientos, "Haber", 100.0);
        compuesto = AceptarGasto(dm, cobranza, q("Cerrajero"));
    }));
    mostrar(5001, 0);
    // Entered while the credit still counts, so this entry stores 300 - 100 + 50 = 250 as its
    // running balance.
    ASSERT_TRUE(EjecutarSinFalla([&] { IngresarGasto(dm, cuenta5001, {QDate(2026, 3, 10), q("Vidrio"), 50, 0}); }));
    ASSERT_TRUE(EjecutarSinFalla([&] { BorrarGasto(dm, compuesto); }));
    // Deleting the credit gives its 100 back to the balance row, 250 + 100 = 350, but the later
    // entry still holds 250.
    EXPECT_EQ(entradas(5001, 0, q("GASTOS_S")), q("0.0 ; 300.0 ; 250.0"));
    EXPECT_DOUBLE_EQ(valor(q("SELECT SALDO_G FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0")).toDouble(), 350);

    mostrar(5001, 0);
    // Going back to the first entry makes the recalculation pass over the stale one, which becomes
    // 300 + 50 = 350.
    ASSERT_TRUE(dm.CtaCte->first());
    ASSERT_TRUE(EjecutarSinFalla([&] { RecalcularSaldos(dm, InteresDe(*dm.Edificios)); }));
    EXPECT_EQ(entradas(5001, 0, q("GASTOS_S")), q("0.0 ; 300.0 ; 350.0"));
    EXPECT_EQ(saldos(5001, 0), q("0.0|0.0|350.0|2026-03-10"));
}

TEST_F(CuentasCorrientes, UnGastoParticularEntraConLosSaldosDeLaCuentaYSeModificaSinTocarlos)
{
    saldo(5001, 1, {{q("SALDO_E"), 80.0}, {q("SALDO_I"), 4.0}, {q("SALDO_G"), 20.0}});
    entrada(5001, 1, QDate(2026, 1, 31), q("Saldo anterior"));
    mostrar(5001, 1);
    ASSERT_TRUE(EjecutarSinFalla([&] { IngresarGasto(dm, {5001, 5, 1, q("Expensas extraordinarias")}, {QDate(2026, 3, 2), q("Cerrajero"), 35.5, 2}); }));
    // A particular charge leaves CONCEPTO and TOTAL null. COALESCE turns them into a dash, since a
    // null operand would blank the whole row.
    const QString campos = q("CAST(NROOP AS INTEGER) || '|' || FECHA || '|' || COALESCE(CONCEPTO, '-') || '|' || GASTOS_DES || '|' || GASTOS_D || '|' || "
                             "EXPENSA_S || '|' || INTERES_AC || '|' || GASTOS_S || '|' || COALESCE(TOTAL, '-') || '|' || RUBRO || '|' || PAGADO");
    // The new entry copies 80 and 4 from the balance row and adds the charge to the expenses: 20 +
    // 35.5 = 55.5.
    EXPECT_EQ(entradas(5001, 1, campos).section(q(" ; "), -1), q("2|2026-03-02|-|Cerrajero|35.5|80.0|4.0|55.5|-|2|0"));
    EXPECT_DOUBLE_EQ(valor(q("SELECT SALDO_G FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 1")).toDouble(), 55.5);

    ASSERT_TRUE(EjecutarSinFalla([&] { ModificarGasto(dm, {QDate(2026, 3, 3), q("Cerrajería"), 40, 1}); }));
    // The edit changes date, description, amount and category. GASTOS_S stays at 55.5 although the
    // charge is now 40, because editing does not carry the difference into the balances.
    EXPECT_EQ(entradas(5001, 1, campos).section(q(" ; "), -1), q("2|2026-03-03|-|Cerrajería|40.0|80.0|4.0|55.5|-|1|0"));

    // A charge that cannot be written leaves neither the entry nor the balance.
    fallarEnPost(2);
    // The failure comes on the second post, when one row has already been written, so the counts
    // below hold only if that first write is rolled back.
    EXPECT_FALSE(EjecutarSinFalla([&] { IngresarGasto(dm, {5001, 5, 1, q("Expensas extraordinarias")}, {QDate(2026, 3, 4), q("Luz"), 9, 0}); }));
    dm.Database1->setFailureHook(nullptr);
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM CtaCte")).toInt(), 2);
    EXPECT_DOUBLE_EQ(valor(q("SELECT SALDO_G FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 1")).toDouble(), 55.5);
}

TEST_F(CuentasCorrientes, LosSaldosInicialesAbrenCadaCuentaQueFaltaYNadaSiUnoFalla)
{
    // The three owners now differ: 5001 has an entry in account 1, 5002 has neither entry nor
    // balance row there, and 5003 has a balance row but its only entry is in account 0.
    ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM Saldos WHERE PROPIETARI = 5002 AND CUENTA = 1")));
    entrada(5001, 1, QDate(2026, 1, 31), q("EXP. Ordinaria Enero 2026"), {{q("EXPENSA_D"), 10.0}});
    entrada(5003, 0, QDate(2026, 1, 31), q("Saldo anterior"));
    // The owner field is 0, yet owners 5002 and 5003 are opened below: building 5 and account 1
    // decide which units are covered.
    const CuentaDePropietario extraordinaria{0, 5, 1, q("Expensas extraordinarias")};

    fallarEnPost(3);
    EXPECT_FALSE(EjecutarSinFalla([&] { CrearSaldosIniciales(dm, extraordinaria, QDate(2026, 2, 1)); }));
    dm.Database1->setFailureHook(nullptr);
    // The two entries are the seeded ones. The opening is one unit of work for the whole building,
    // so a failure on the third post undoes the earlier posts too.
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM CtaCte")).toInt(), 2);
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM Saldos WHERE CUENTA = 1")).toInt(), 2);

    ASSERT_TRUE(EjecutarSinFalla([&] { CrearSaldosIniciales(dm, extraordinaria, QDate(2026, 2, 1)); }));
    const QString apertura = q("CAST(NROOP AS INTEGER) || '|' || FECHA || '|' || CONCEPTO || '|' || EXPENSA_S || '|' || INTERES_AC || '|' || GASTOS_S || '|' || TOTAL");
    EXPECT_EQ(entradas(5001, 1, q("CONCEPTO")), q("EXP. Ordinaria Enero 2026"));
    // Both owners get a first entry with zero balances: 5002, whose balance row must be created as
    // well, and 5003, which already had one.
    for (const double propietario : {5002.0, 5003.0})
        EXPECT_EQ(entradas(propietario, 1, apertura), q("1|2026-02-01|Saldo anterior|0.0|0.0|0.0|0.0")) << propietario;
    EXPECT_EQ(valor(q("SELECT DESCRIPCIO || '|' || FECHA || '|' || SALDO_E || '|' || SALDO_I || '|' || SALDO_G || '|' || LEGALES || '|' || EDIFICIO "
                      "FROM Saldos WHERE PROPIETARI = 5002 AND CUENTA = 1"))
                  .toString(),
              q("Expensas extraordinarias|2026-02-01|0.0|0.0|0.0|0|5"));
    EXPECT_EQ(entradas(5003, 0, q("CONCEPTO")), q("Saldo anterior"));
}

TEST_F(CuentasCorrientes, CadaEdificioTieneSuCuentaOrdinariaYSusBancosNoSeOfrecen)
{
    // An account with CTACTE true is a bank account and must not appear in the list.
    ASSERT_TRUE(dm.Accounts->append());
    for (const auto &[campo, v] : {std::pair{"EDIFICIO", QVariant(5)}, {"NUMERO", 1000}, {"NOMBRE", q("Banco Nación")}, {"CTACTE", true}})
        ASSERT_TRUE(dm.Accounts->fieldByName(q(campo))->setValue(v));
    ASSERT_TRUE(dm.Accounts->post());
    // A null CTACTE has to count as false, otherwise account 1 would disappear from the list.
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE Accounts SET CTACTE = NULL WHERE EDIFICIO = 5 AND NUMERO = 1")));
    QList<CuentaDeEdificio> cuentas;
    ASSERT_TRUE(EjecutarSinFalla([&] { cuentas = CuentasDelEdificio(dm, 5, q("Consorcio de prueba")); }));
    ASSERT_EQ(cuentas.size(), 2);
    EXPECT_EQ(cuentas.at(1).numero, 1);
    EXPECT_EQ(cuentas.at(1).nombre, q("Expensas extraordinarias"));

    carpeta.agregarEdificio(7, q("Torre Norte"), 1);
    // With no accounts left for building 7, asking for the list creates the ordinary account 0 and
    // returns it, so this call can write to the database.
    ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM Accounts WHERE EDIFICIO = 7")));
    ASSERT_TRUE(EjecutarSinFalla([&] { cuentas = CuentasDelEdificio(dm, 7, q("Torre Norte")); }));
    ASSERT_EQ(cuentas.size(), 1);
    EXPECT_EQ(cuentas.at(0).numero, 0);
    // The code is the first four letters of the building's name.
    EXPECT_EQ(valor(q("SELECT NUMERO || '|' || CODIGO || '|' || NOMBRE || '|' || CTACTE FROM Accounts WHERE EDIFICIO = 7")).toString(),
              q("0.0|Torr|Expensas comunes|0"));
}

TEST_F(CuentasCorrientes, LaInclusionEnLasBoletasValeParaTodasLasUnidadesDeLaCuenta)
{
    carpeta.agregarEdificio(7, q("Torre Norte"), 1);
    ASSERT_TRUE(EjecutarSinFalla([&] { IncluirEnBoletas(dm, 5, 1, true); }));
    // The query has no building filter, so a unit of building 7 flagged by mistake would show up
    // here.
    EXPECT_EQ(valor(q("SELECT GROUP_CONCAT(PROPIETARI || '/' || CUENTA) FROM Saldos WHERE BOLETA")).toString(),
              q("5001.0/1.0,5002.0/1.0,5003.0/1.0"));
    ASSERT_TRUE(EjecutarSinFalla([&] { IncluirEnBoletas(dm, 5, 1, false); }));
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM Saldos WHERE BOLETA")).toInt(), 0);
}

} // namespace
