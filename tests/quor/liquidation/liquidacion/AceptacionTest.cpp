/*
 * Checks what accepting a liquidation writes to the books and what undoing it takes back. A test
 * builds a sheet with its lines, runs liquidar() to produce the owners' rows, calls aceptar(), and
 * then compares the tables, read through their current record or by SQL. The order matters:
 * acceptance posts the rows that liquidar() left, and with none it returns sinFilas. The tests
 * share dm and its current records, so the sheet added or located last is the one worked on. The
 * failure tests check that vouchers, fixed lines, entries, balances and the receipt number stay
 * together: all written or none.
 */
#include "platform/sys/Clock.h"
#include "quor/liquidation/liquidacion/AceptacionDeLiquidacion.h"
#include "quor/liquidation/liquidacion/DeshacerLiquidacion.h"
#include "quor/liquidation/liquidacion/LiquidacionDePlanilla.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/liquidation/LiquidacionDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Adds short ways to set up a sheet and to read back its results. The readers that go through a
// table move its current record, while those that use SQL leave it where it was.
class Aceptacion : public LiquidacionDePrueba
{
protected:
    // A voucher of building 5; returns its number.
    double comprobante()
    {
        Agregar(dm.Gastos, {{q("EDIFICIO"), 5}, {q("IMPORTE"), 100.0}});
        // REF is not among the values given above, so it is read from the row just added, which
        // must still be the current one.
        return dm.Gastos->fieldByName(q("REF"))->asFloat();
    }
    // Owners 5001 (0.25) and 5002 (0.75) of column 1, sheet 1 of account 0 with 1000 to prorate.
    void hojaOrdinaria()
    {
        propietario(5001, {{q("COEF1"), 0.25}});
        propietario(5002, {{q("COEF1"), 0.75}});
        hoja(1, 0, {{q("NOMBRE"), q("Expensas Ordinarias")}, {q("DESCRIPCIO"), q("Marzo 2026")},
                    {q("FECHA"), QDate(2026, 4, 1)}, {q("VENCE"), QDate(2026, 4, 10)}});
    }
    // The period is the same for every test, so an entry's concept ends in "Marzo 2026" even where
    // the sheet's own description says something else.
    ResultadoDeAceptacion aceptar(bool imputarRedondeo = false)
    {
        return AceptarLiquidacion(dm, {imputarRedondeo, q("Marzo 2026")});
    }
    int cuenta(const char *sql, const QVariantList &valores = {})
    {
        // A query that gives no value counts as 0.
        return dm.Database1->scalar(q(sql), valores).value_or(0).toInt();
    }
    double saldoDe(double cod, const char *campo, int cuentaSaldo = 0)
    {
        // Saldos stays on the row found, and a test may read further fields of it straight after
        // the call.
        EXPECT_TRUE(dm.Saldos->findKey({cod, cuentaSaldo}));
        return dm.Saldos->fieldByName(q(campo))->asFloat();
    }
    // Looks up by owner alone, so it suits a test in which the owner has a single entry; with two,
    // nothing here says which one would be read.
    QVariant entrada(double cod, const char *campo)
    {
        return dm.Database1->scalar(q("SELECT \"%1\" FROM \"CtaCte\" WHERE \"PROPIETARI\" = ?").arg(q(campo)), {cod})
            .value_or(QVariant());
    }
};

} // namespace

// A name that already starts with "exp", in capitals or not, is kept as written; "Ordinarias" does
// not, and gets "EXP." with no space after it. The period follows after a space in all three
// cases.
TEST(ConceptoDeExpensa, NombreYPeriodoConEXPDelanteCuandoFalta)
{
    struct Caso {
        const char *nombre, *concepto;
    };
    for (const Caso &c : {Caso{"Expensas Ordinarias", "Expensas Ordinarias Marzo 2010"},
                          {"Ordinarias", "EXP.Ordinarias Marzo 2010"},
                          {"exp. varias", "exp. varias Marzo 2010"}})
        EXPECT_EQ(ConceptoDeExpensa(q(c.nombre), q("Marzo 2010")), q(c.concepto));
}

TEST_F(Aceptacion, ComprobantesFijosCuentasCorrientesSaldosYUltimoRecibo)
{
    const double gasto = comprobante();
    edificio({{q("BOLETA"), 1200.0}, {q("INTXEXP"), 3.0}});
    saldo(5001, 0, {{q("SALDO_E"), 200.0}, {q("SALDO_I"), 4.0}, {q("SALDO_G"), 15.0}});
    // A fixed line left from before, under another rubro: acceptance must replace it, not add to
    // it.
    Agregar(dm.NewPlan, {{q("EDIFICIO"), 5}, {q("TIPOCUENTA"), 0}, {q("RUBRO"), 9}, {q("ITEM"), 1.0}, {q("DETALLE"), q("Viejo")}});
    hojaOrdinaria();
    linea(1, 1, 0, 0, {{q("TITULO"), true}, {q("DETALLE"), q("ADMINISTRACION")}});
    linea(1, 1, 5, 600, {{q("REF"), gasto}, {q("FIJO"), true}, {q("DETALLE"), q("Honorarios")}});
    linea(1, 1, 10, 400, {{q("REF"), gasto}});
    linea(1, 1, 15, 0, {{q("REF"), 99999.0}}); // its voucher is gone
    // The subtotal line repeats 600 + 400 and must stay out of the amount to prorate: if it
    // counted, 5001 would owe 0.25 of 2000, that is 500, and not 250.
    linea(1, 1, 99999, 1000, {{q("SUBTOTAL"), true}});
    liquidar();
    // The review shows only the debtors; acceptance charges every owner all the same.
    ASSERT_TRUE(dm.Liquidacion->setFilter(FiltroDeLiquidacion(dm) + q(" and (SALDO_ANTE > 0)")));
    ASSERT_EQ(dm.Liquidacion->recordCount(), 1);

    const ResultadoDeAceptacion r = aceptar();
    EXPECT_FALSE(r.sinFilas);
    EXPECT_EQ(r.liquidados, 2);
    EXPECT_EQ(r.publicados, 2);
    EXPECT_FALSE(r.cuotaSiguiente);
    EXPECT_EQ(dm.Liquidacion->recordCount(), 1); // the review's view stays

    ASSERT_TRUE(dm.Gastos->findKey({gasto}));
    EXPECT_TRUE(dm.Gastos->fieldByName(q("LIQUIDADO"))->asBoolean());
    EXPECT_EQ(dm.Gastos->fieldByName(q("FECHA_LIQ"))->asDate(), QDate(2026, 4, 1));
    EXPECT_EQ(dm.Gastos->fieldByName(q("PERIODO"))->asString(), q("Marzo 2026"));

    // One row is left for the building: the old one of rubro 9 is gone, and of the sheet's lines
    // only the one marked FIJO was copied, not the title, the subtotal or item 10.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"Newplan\" WHERE \"EDIFICIO\" = 5"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"Newplan\" WHERE \"RUBRO\" = 1 AND \"ITEM\" = 5 AND \"COL1\" = 600 AND \"FIJO\" <> 0"), 1);

    // 5001: 250 of expensas on a debt of 200 with 4 + 6 of interest and 15 of charges.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"CtaCte\""), 3);
    // The three entries counted above include that of 5003, an owner of the fixture with no
    // coefficient here: a charge of zero is posted too.
    EXPECT_EQ(entrada(5001, "CONCEPTO").toString(), q("Expensas Ordinarias Marzo 2026"));
    EXPECT_EQ(entrada(5001, "FECHA").toDate(), QDate(2026, 4, 1));
    EXPECT_EQ(entrada(5001, "NROOP").toInt(), 1);
    EXPECT_DOUBLE_EQ(entrada(5001, "EXPENSA_D").toDouble(), 250);
    EXPECT_DOUBLE_EQ(entrada(5001, "EXPENSA_S").toDouble(), 450);
    EXPECT_DOUBLE_EQ(entrada(5001, "INTERES_AC").toDouble(), 10);
    EXPECT_DOUBLE_EQ(entrada(5001, "GASTOS_S").toDouble(), 15);
    EXPECT_DOUBLE_EQ(entrada(5001, "TOTAL").toDouble(), 475);
    // 5002 had no debt, so his balance is just 0.75 of 1000.
    EXPECT_DOUBLE_EQ(entrada(5002, "EXPENSA_S").toDouble(), 750);

    EXPECT_DOUBLE_EQ(saldoDe(5001, "SALDO_E"), 450);
    EXPECT_DOUBLE_EQ(saldoDe(5001, "SALDO_I"), 10);
    EXPECT_DOUBLE_EQ(saldoDe(5001, "SALDO_G"), 15);
    // Both figures are 450 + 10 + 15. This test sets no rounding on the building, so the amount to
    // pay equals the plain total.
    EXPECT_DOUBLE_EQ(saldoDe(5001, "TOTAL_ANTERIOR"), 475);
    EXPECT_DOUBLE_EQ(saldoDe(5001, "REDONDEO_ANTERIOR"), 475);
    // Read from the row of 5001, where the last saldoDe left the table.
    EXPECT_EQ(dm.Saldos->fieldByName(q("DESCRIPCION_ANTERIOR"))->asString(), q("Marzo 2026"));
    EXPECT_EQ(dm.Saldos->fieldByName(q("DESCRIPCIO"))->asString(), q("Expensas Ordinarias"));

    ASSERT_TRUE(dm.Edificios->findKey({5}));
    // 1200 plus one receipt for each of the three owners, although the filtered view shows one
    // row.
    EXPECT_DOUBLE_EQ(dm.Edificios->fieldByName(q("BOLETA"))->asFloat(), 1203);
    EXPECT_TRUE(dm.CtaEdificio->fieldByName(q("LIQUIDADA"))->asBoolean());
}

// With rounding charged, an owner with no balance is debited the rounded amount itself, while one
// with a debt is debited his share plus the difference that rounds his total. Without it, both are
// debited the exact share: 0.25 and 0.75 of 1001.60.
TEST_F(Aceptacion, ConRedondeoImputadoSinSaldosVaElRedondeoYConSaldoLaDiferencia)
{
    edificio({{q("REDONDEO"), true}, {q("REDONDEOMINIMO"), 0}, {q("REDONDEOTIPO"), 0}});
    saldo(5002, 0, {{q("SALDO_E"), 10.0}});
    hojaOrdinaria();
    linea(1, 1, 5, 1001.60);
    struct Caso {
        bool imputar;
        double debito1, saldo1, debito2, saldo2;
    };
    // 250.40 up to 251; 751.20 on a debt of 10: 761.20 up to 762, so 751.20 + 0.80.
    for (const Caso &c : {Caso{true, 251, 251, 752, 762}, {false, 250.40, 250.40, 751.20, 761.20}}) {
        SCOPED_TRACE(c.imputar);
        // Computed anew in each pass, because the rows carry the previous balance and the rounding
        // that follows from it.
        liquidar();
        aceptar(c.imputar);
        EXPECT_DOUBLE_EQ(entrada(5001, "EXPENSA_D").toDouble(), c.debito1);
        EXPECT_DOUBLE_EQ(entrada(5001, "EXPENSA_S").toDouble(), c.saldo1);
        EXPECT_DOUBLE_EQ(entrada(5002, "EXPENSA_D").toDouble(), c.debito2);
        EXPECT_DOUBLE_EQ(entrada(5002, "EXPENSA_S").toDouble(), c.saldo2);
        // Back to where it was, for the next case.
        ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM \"CtaCte\""), {}));
        // The first pass leaves 5001 with 251; unless it is put back to 0, the second would take
        // that as a debt and its figures would no longer match.
        saldo(5001, 0, {{q("SALDO_E"), 0.0}});
        saldo(5002, 0, {{q("SALDO_E"), 10.0}});
        // Acceptance marked the sheet as liquidated; the mark is taken off so that the second pass
        // starts from an open sheet.
        ASSERT_TRUE(dm.CtaEdificio->edit());
        dm.CtaEdificio->fieldByName(q("LIQUIDADA"))->setValue(false);
        ASSERT_TRUE(dm.CtaEdificio->post());
    }
}

TEST_F(Aceptacion, UnaHojaExtraordinariaPreparaLaCuotaSiguienteConLosFijos)
{
    // Today is held at 5 April because the next sheet's date depends on it: 5 May is a month after
    // today, not after the old sheet's 1 April.
    sys::Clock::Override hoy(QDate(2026, 4, 5));
    propietario(5001, {{q("COEF1"), 1.0}});
    hoja(4, 1, {{q("TIPO"), 1}, {q("CUOTA"), 4}, {q("NOMBRE"), q("Extraordinarias")}, {q("DESCRIPCIO"), q("Cuota 4")},
                {q("FECHA"), QDate(2026, 4, 1)}, {q("VENCE"), QDate(2026, 4, 10)}});
    // This line is fixed and goes on to the next sheet; the one of 50 below is not, and stays
    // behind.
    linea(4, 1, 5, 300, {{q("TIPOCUENTA"), 1}, {q("FIJO"), true}, {q("DETALLE"), q("Obra")}});
    linea(4, 1, 10, 50, {{q("TIPOCUENTA"), 1}});
    liquidar();

    const ResultadoDeAceptacion r = aceptar();
    EXPECT_TRUE(r.cuotaSiguiente);
    EXPECT_EQ(r.cuota, 5);
    EXPECT_TRUE(r.fallaCuota.isEmpty());
    // The name gets its prefix, and the period is the one passed to aceptar(), not the sheet's
    // "Cuota 4".
    EXPECT_EQ(entrada(5001, "CONCEPTO").toString(), q("EXP.Extraordinarias Marzo 2026"));
    // The new sheet is current.
    const db::Table &h = *dm.CtaEdificio;
    EXPECT_EQ(h.fieldByName(q("PLANILLA"))->asInteger(), 5);
    EXPECT_EQ(h.fieldByName(q("CUOTA"))->asInteger(), 5);
    EXPECT_EQ(h.fieldByName(q("CUENTA"))->asInteger(), 1);
    EXPECT_EQ(h.fieldByName(q("DESCRIPCIO"))->asString(), q("Cuota 5"));
    EXPECT_EQ(h.fieldByName(q("NOMBRE"))->asString(), q("Extraordinarias"));
    EXPECT_EQ(h.fieldByName(q("FECHA"))->asDate(), QDate(2026, 5, 5));
    EXPECT_EQ(h.fieldByName(q("VENCE"))->asDate(), QDate(2026, 5, 10));
    EXPECT_FALSE(h.fieldByName(q("LIQUIDADA"))->asBoolean());
    // This counts every line of the new sheet and the next query says which one it is, so together
    // they rule out that the line of 50 was copied.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"Planillas\" WHERE \"NUMERO\" = 5 AND \"TIPOCUENTA\" = 1"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"Planillas\" WHERE \"NUMERO\" = 5 AND \"TIPOCUENTA\" = 1 AND \"COL1\" = 300 "
                     "AND \"DETALLE\" = 'Obra'"),
              1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"CtaEdificio\" WHERE \"PLANILLA\" = 4 AND \"LIQUIDADA\" <> 0"), 1);
}

TEST_F(Aceptacion, UnaCuotaSiguienteQueNoSePuedeGrabarSeInformaYNoCopiaLineas)
{
    propietario(5001, {{q("COEF1"), 1.0}});
    hoja(5, 1, {{q("TIPO"), 1}, {q("CUOTA"), 5}, {q("DESCRIPCIO"), q("Ya estaba")}}); // takes the next number
    // Added after sheet 5 so that it is the current one when liquidar() runs.
    hoja(4, 1, {{q("TIPO"), 1}, {q("CUOTA"), 4}, {q("NOMBRE"), q("Extraordinarias")}, {q("DESCRIPCIO"), q("Cuota 4")}});
    linea(4, 1, 5, 300, {{q("TIPOCUENTA"), 1}, {q("FIJO"), true}});
    liquidar();

    const ResultadoDeAceptacion r = aceptar();
    // The failure comes back in the result instead of as an exception, and does not undo the
    // acceptance: sheet 4 stays liquidated and its three entries stay posted.
    EXPECT_FALSE(r.cuotaSiguiente);
    EXPECT_FALSE(r.fallaCuota.isEmpty());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"Planillas\" WHERE \"NUMERO\" = 5"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"CtaEdificio\" WHERE \"PLANILLA\" = 4 AND \"LIQUIDADA\" <> 0"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"CtaCte\""), 3);
}

TEST_F(Aceptacion, SinFilasNoEscribeNada)
{
    const double gasto = comprobante();
    hojaOrdinaria();
    linea(1, 1, 5, 600, {{q("REF"), gasto}, {q("FIJO"), true}});
    // liquidar() was not called, so there are no owners' rows to accept, though the sheet has a
    // fixed line with a voucher that could have been written.
    EXPECT_TRUE(aceptar().sinFilas);
    ASSERT_TRUE(dm.Gastos->findKey({gasto}));
    EXPECT_FALSE(dm.Gastos->fieldByName(q("LIQUIDADO"))->asBoolean());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"Newplan\""), 0);
    EXPECT_FALSE(dm.CtaEdificio->fieldByName(q("LIQUIDADA"))->asBoolean());
}

TEST_F(Aceptacion, UnaFallaEnMedioOUnSaldoQueFaltaDejanCadaTablaComoEstaba)
{
    const double gasto = comprobante();
    edificio({{q("BOLETA"), 1200.0}});
    hojaOrdinaria();
    linea(1, 1, 5, 1000, {{q("REF"), gasto}, {q("FIJO"), true}});
    liquidar();
    // Run after each failed attempt. It moves Gastos, Saldos and Edificios, and an ASSERT that
    // fails in it leaves only the lambda, not the test.
    const auto antes = [&] {
        ASSERT_TRUE(dm.Gastos->findKey({gasto}));
        EXPECT_FALSE(dm.Gastos->fieldByName(q("LIQUIDADO"))->asBoolean());
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"Newplan\""), 0);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"CtaCte\""), 0);
        EXPECT_DOUBLE_EQ(saldoDe(5001, "SALDO_E"), 0);
        ASSERT_TRUE(dm.Edificios->findKey({5}));
        EXPECT_DOUBLE_EQ(dm.Edificios->fieldByName(q("BOLETA"))->asFloat(), 1200);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"CtaEdificio\" WHERE \"LIQUIDADA\" <> 0"), 0);
    };
    // Acceptance posts the voucher, the fixed row, then each owner's row, entry and balance: the
    // failure falls on the second owner's entry.
    int posts = 0;
    // Only posts are counted, since the increment is not reached for other points. The voucher is
    // 1 and the fixed row 2; the first owner takes 3, 4 and 5; the second owner's row is 6 and his
    // entry 7. By then each kind of table has been written at least once, so the rollback has
    // something to undo in each.
    dm.Database1->setFailureHook([&posts](db::Database::FailurePoint punto) {
        return punto == db::Database::FailurePoint::Post && ++posts == 7;
    });
    EXPECT_THROW(aceptar(), FallaDePlanilla);
    dm.Database1->setFailureHook({});
    // Shows that the seventh post was reached, and so that the exception was not raised by
    // something earlier.
    EXPECT_GE(posts, 7);
    antes();

    // Liquidation gives a new balance to an owner who has none; acceptance throws instead, and
    // must leave nothing written for the other owners.
    ASSERT_TRUE(dm.Saldos->findKey({5003, 0}));
    ASSERT_TRUE(dm.Saldos->deleteRecord());
    // Acceptance works on the current sheet, so it is located again before the second attempt.
    ASSERT_TRUE(dm.CtaEdificio->locate(q("EDIFICIO;CUENTA;PLANILLA"), {5, 0, 1}));
    EXPECT_THROW(aceptar(), FallaDePlanilla);
    antes();
}

TEST_F(Aceptacion, DeshacerDevuelveLosSaldosDeLaEntradaAnterior)
{
    saldo(5001, 0, {{q("SALDO_E"), 200.0}, {q("SALDO_I"), 4.0}, {q("SALDO_G"), 15.0}});
    // Undoing takes the balances of 5001 back from this entry, which is why it holds the same
    // three figures as the balance above.
    Agregar(dm.CtaCte, {{q("PROPIETARI"), 5001}, {q("CUENTA"), 0}, {q("NROOP"), 1}, {q("CONCEPTO"), q("Saldo anterior")},
                        {q("EXPENSA_S"), 200.0}, {q("INTERES_AC"), 4.0}, {q("GASTOS_S"), 15.0}});
    hojaOrdinaria();
    linea(1, 1, 5, 1000);
    liquidar();
    aceptar();
    ASSERT_DOUBLE_EQ(saldoDe(5001, "SALDO_E"), 450);

    DeshacerLiquidacion(dm);
    // Acceptance had added three entries to this one; only those three go.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"CtaCte\""), 1);
    EXPECT_DOUBLE_EQ(saldoDe(5001, "SALDO_E"), 200);
    EXPECT_DOUBLE_EQ(saldoDe(5001, "SALDO_I"), 4);
    EXPECT_DOUBLE_EQ(saldoDe(5001, "SALDO_G"), 15);
    EXPECT_DOUBLE_EQ(saldoDe(5002, "SALDO_E"), 0); // his only entry went
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"CtaEdificio\" WHERE \"LIQUIDADA\" <> 0"), 0);
}

TEST_F(Aceptacion, DeshacerDespuesDeUnPagoNoDeshaceNada)
{
    hojaOrdinaria();
    linea(1, 1, 5, 1000);
    liquidar();
    aceptar();
    // A later entry for 5002 that settles the 750 he was charged. With it in the account, taking
    // out the charge beneath would leave the payment without what it paid.
    Agregar(dm.CtaCte, {{q("PROPIETARI"), 5002}, {q("CUENTA"), 0}, {q("NROOP"), 2}, {q("CONCEPTO"), q("Pago")},
                        {q("EXPENSA_H"), 750.0}, {q("EXPENSA_S"), 0.0}});
    try {
        DeshacerLiquidacion(dm);
        ADD_FAILURE() << "se deshizo";
    } catch (const FallaDePlanilla &falla) {
        // The message has to name the owner and his unit, so that the user can find the entry that
        // stands in the way.
        EXPECT_TRUE(falla.mensaje.contains(q("propietario 5002 (unidad 2)"))) << falla.mensaje.toStdString();
    }
    // The three entries of the acceptance and the payment.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"CtaCte\""), 4);
    // 5001 has paid nothing and still keeps his 250: one owner's payment stops the undoing for the
    // whole sheet.
    EXPECT_DOUBLE_EQ(saldoDe(5001, "SALDO_E"), 250);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM \"CtaEdificio\" WHERE \"LIQUIDADA\" <> 0"), 1);
}
