#include "platform/db/Abort.h"
#include "quor/liquidation/liquidacion/LiquidacionDePlanilla.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/TestEngine.h"
#include "tests/quor/liquidation/LiquidacionDePrueba.h"
#include "tests/NoticesTold.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using Liquidacion = LiquidacionDePrueba;

const QList<std::pair<QString, QVariant>> Marzo{{q("NOMBRE"), q("Expensas Ordinarias")},
                                      {q("DESCRIPCIO"), q("Marzo 2026")},
                                      {q("FECHA"), QDate(2026, 4, 1)},
                                      {q("VENCE"), QDate(2026, 4, 10)}};

double D(const QVariant &v)
{
    return v.toDouble();
}

} // namespace

TEST_F(Liquidacion, CadaUnidadPagaSuCoeficienteDeCadaColumnaYLaFijaSuPropioImporte)
{
    propietario(5001, {{q("COEF1"), 0.25}, {q("COEF2"), 0.5}, {q("COEF3"), 30.0}});
    propietario(5002, {{q("COEF1"), 0.75}, {q("COEF2"), 0.5}, {q("COEF3"), 45.0}});
    hoja(1, 0, Marzo);
    linea(1, 1, 5, 600, {{q("COL2"), 20.01}, {q("COL3"), 500.0}});
    linea(1, 2, 5, 400);
    liquidar();

    ASSERT_EQ(filas(), 3);
    struct Caso {
        double cod, col1, col2, col3, expensa, recibo;
    };
    for (const Caso &c : {Caso{5001, 250, 10.00, 30, 290, 1}, {5002, 750, 10.00, 45, 805, 2}, {5003, 0, 0, 0, 0, 3}}) {
        SCOPED_TRACE(c.cod);
        EXPECT_DOUBLE_EQ(D(fila(c.cod, "TOTAL_COL1")), c.col1);
        EXPECT_DOUBLE_EQ(D(fila(c.cod, "TOTAL_COL2")), c.col2); // 10.005, half to even
        EXPECT_DOUBLE_EQ(D(fila(c.cod, "TOTAL_COL3")), c.col3); // fixed: the coefficient itself
        EXPECT_DOUBLE_EQ(D(fila(c.cod, "TOTAL_EXPE")), c.expensa);
        EXPECT_DOUBLE_EQ(D(fila(c.cod, "SUBTOTAL")), c.expensa);
        EXPECT_DOUBLE_EQ(D(fila(c.cod, "REDONDEO")), c.expensa);
        EXPECT_DOUBLE_EQ(D(fila(c.cod, "RECIBONRO")), c.recibo);
        EXPECT_EQ(fila(c.cod, "FECHA").toDate(), QDate(2026, 4, 1));
        EXPECT_EQ(fila(c.cod, "VENCE").toDate(), QDate(2026, 4, 10));
    }
    EXPECT_DOUBLE_EQ(D(fila(5001, "COEF1")), 0.25);
    EXPECT_EQ(fila(5002, "UNIDAD").toString(), q("2"));
    // The review shows the sheet's rows.
    EXPECT_EQ(dm.Liquidacion->recordCount(), 3);
}

TEST_F(Liquidacion, LasPartesSeRedondeanACentavosAntesDeSumarse)
{
    propietario(5001, {{q("COEF1"), 0.5}, {q("COEF2"), 0.5}});
    hoja(1, 0, Marzo);
    linea(1, 1, 5, 40.01, {{q("COL2"), 20.01}});
    liquidar();
    // 20.005 + 10.005: each to the even cent, 20.00 + 10.00.
    EXPECT_DOUBLE_EQ(D(fila(5001, "TOTAL_EXPE")), 30.00);
}

TEST_F(Liquidacion, InteresesDelPeriodo)
{
    struct Caso {
        bool redondear;
        int minimo;
        double e, i;
        bool legales;
        double periodo, intereses;
    };
    const Caso casos[] = {
        {false, 0, 200, 4, false, 6, 10},      // 3 % of the debt, added to the accumulated interest
        {false, 0, -50, -3, false, 0, 0},      // no debt: no interest, and never a negative one
        {false, 0, 200, 4, true, 0, 0},        // under legal action
        {true, 0, 0.80, 0, false, 0, 0},       // rounding to units wipes it out
        {true, 1, 8, 2, false, 0, 2},          // rounding to tens
        {true, 1, 11, 0, false, 0.33, 0.33},
        {true, 2, 8, 2, false, 0, 2}, // any other step keeps the tens' threshold
        {true, 2, 11, 0, false, 0.33, 0.33},
        {false, 0, 1.5, 0, false, 0.045, 0.04}, // kept to the cent, half to even
    };
    hoja(1, 0, Marzo);
    linea(1, 1, 5, 100);
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.e << (c.legales ? " legales" : ""));
        edificio({{q("INTXEXP"), 3.0}, {q("REDONDEO"), c.redondear}, {q("REDONDEOMINIMO"), c.minimo}});
        saldo(5001, 0, {{q("SALDO_E"), c.e}, {q("SALDO_I"), c.i}, {q("LEGALES"), c.legales}, {q("TEXTO_LEGA"), q("Juicio")}});
        ASSERT_TRUE(dm.CtaEdificio->locate(q("EDIFICIO;CUENTA;PLANILLA"), {5, 0, 1}));
        liquidar();
        ASSERT_EQ(filas(), 3); // each run replaces the last
        EXPECT_NEAR(D(fila(5001, "INTERES_PERIODO")), c.periodo, 1e-9);
        EXPECT_DOUBLE_EQ(D(fila(5001, "INTERESES")), c.intereses);
        EXPECT_DOUBLE_EQ(D(fila(5001, "SALDO_ANTE")), c.e);
        EXPECT_EQ(fila(5001, "LEGALES").toBool(), c.legales);
    }
}

TEST_F(Liquidacion, SinRedondeoElImporteAPagarEsElSubtotalSinRedondear)
{
    edificio({{q("INTXEXP"), 3.0}});
    propietario(5001, {{q("COEF1"), 1.0}});
    saldo(5001, 0, {{q("SALDO_E"), 200.01}, {q("SALDO_G"), 12.5}, {q("NOTA_LEGAL"), q("Nota")}});
    hoja(1, 0, Marzo);
    linea(1, 1, 5, 100);
    liquidar();
    // 200.01 + 100 + 6.0003 + 12.5
    EXPECT_DOUBLE_EQ(D(fila(5001, "INTERESES")), 6.00);
    EXPECT_DOUBLE_EQ(D(fila(5001, "GASTOS_EXT")), 12.5);
    EXPECT_DOUBLE_EQ(D(fila(5001, "SUBTOTAL")), 318.51);
    EXPECT_NEAR(D(fila(5001, "REDONDEO")), 318.5103, 1e-9);
    EXPECT_EQ(fila(5001, "TEXTOEXTRA").toString(), q("Nota"));
}

// A rounding step other than units or tens, which a folder may hold though the window offers only
// those two, leaves the amount to pay as it is and is read without a word.
TEST_F(Liquidacion, OtroPasoDeRedondeoDejaElImporteComoEsta)
{
    QStringList dichos;
    const StoredValuesTold avisosDeValores(dichos);
    edificio({{q("INTXEXP"), 3.0}, {q("REDONDEO"), true}, {q("REDONDEOMINIMO"), 2}, {q("REDONDEOTIPO"), 0}});
    propietario(5001, {{q("COEF1"), 1.0}});
    saldo(5001, 0, {{q("SALDO_E"), 200.0}, {q("SALDO_G"), 12.5}});
    hoja(1, 0, Marzo);
    linea(1, 1, 5, 100);
    liquidar();
    // 200 + 100 + 6 + 12.5: rounding up to units or tens would give 319 or 320.
    EXPECT_DOUBLE_EQ(D(fila(5001, "SUBTOTAL")), 318.5);
    EXPECT_DOUBLE_EQ(D(fila(5001, "REDONDEO")), 318.5);
    EXPECT_EQ(dichos, QStringList());
}

TEST_F(Liquidacion, RedondeoConLaUnidadEnLosCentavosYNumerosDeRecibo)
{
    masPropietarios(4); // 5004 to 5007
    edificio({{q("BOLETA"), 1200.0}, {q("REDONDEO"), true}, {q("REDONDEOMINIMO"), 0}, {q("REDONDEOTIPO"), 0},
              {q("COLUMNADEP"), true}});
    propietario(5007, {{q("COEF1"), 1.0}});
    propietario(5002, {{q("COEF1"), 0.0}});
    saldo(5002, 0, {{q("SALDO_E"), 10.3}});
    hoja(1, 0, Marzo);
    linea(1, 1, 5, 1000.10);
    saldo(5007, 0, {{q("SALDO_E"), 0.2}, {q("SALDO_G"), 0.7}});
    liquidar();

    ASSERT_EQ(filas(), 7);
    // 1000.10 + 0.2 + 0.7 is 1001 to the cent: whole, so it stays, and unit 7 shows in the cents.
    EXPECT_DOUBLE_EQ(D(fila(5007, "REDONDEO")), 1001.07);
    EXPECT_DOUBLE_EQ(D(fila(5002, "REDONDEO")), 11.02); // 10.30 up to 11, unit 2
    EXPECT_DOUBLE_EQ(D(fila(5005, "RECIBONRO")), 1205);
    EXPECT_DOUBLE_EQ(D(fila(5007, "RECIBONRO")), 1207);
    EXPECT_DOUBLE_EQ(dm.Edificios->fieldByName(q("BOLETA"))->asFloat(), 1200); // only acceptance moves it
}

TEST_F(Liquidacion, PagosDelPeriodoLeidosDelLibro)
{
    pago(5001, 100, 1, 0, true);
    pago(5001, 50.5, 1);
    pago(5001, 30, 2);
    pago(5001, 7, 1, 1); // another account
    pago(5002, 20, 1);
    struct Caso {
        int planilla, periodoId;
        const char *descripcion;
        double pagos5001;
    };
    // With the period: its payments, closed or not. Without one: every open payment.
    for (const Caso &c : {Caso{1, 1, "Marzo 2026", 150.5}, {2, 0, "Enero 2026", 150.5}, {3, 0, "Mayo 2030", 80.5}}) {
        SCOPED_TRACE(c.descripcion);
        hoja(c.planilla, 0, {{q("PERIODO_ID"), c.periodoId}, {q("DESCRIPCIO"), q(c.descripcion)}});
        linea(c.planilla, 1, 5, 100);
        liquidar();
        EXPECT_DOUBLE_EQ(D(fila(5001, "PAGOS", c.planilla)), c.pagos5001);
        EXPECT_DOUBLE_EQ(D(fila(5002, "PAGOS", c.planilla)), 20);
        EXPECT_DOUBLE_EQ(D(fila(5003, "PAGOS", c.planilla)), 0);
    }
}

// A credit kept beyond money's range by an older file reads as empty in every field of the ledger:
// the liquidation's sum of an owner's payments does not count it either, and it is told.
TEST_F(Liquidacion, UnPagoGuardadoFueraDeRangoSeDiceYNoSeSuma)
{
    QStringList dichos;
    const StoredValuesTold avisosDeValores(dichos);
    pago(5001, 50.5, 1);
    pago(5001, 30, 1);
    db::Error error;
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE \"Movimientos\" SET \"Haber\" = ? WHERE \"Haber\" = 30"), {1e12}, &error))
        << error.message.toStdString();
    hoja(1, 0, {{q("PERIODO_ID"), 1}, {q("DESCRIPCIO"), q("Marzo 2026")}});
    linea(1, 1, 5, 100);
    liquidar();
    EXPECT_DOUBLE_EQ(D(fila(5001, "PAGOS")), 50.5);
    ASSERT_EQ(dichos.size(), 1);
    EXPECT_TRUE(dichos.first().startsWith(
        q("La tabla Movimientos guarda en Haber un número fuera de rango (1000000000000), en la fila de NroOp ")))
        << dichos.first().toStdString();
}

// A payment whose owner is a number no owner's code is (a fraction a hand edit left in the ledger)
// is told and paid by no one: never by the owner whose code is the nearest whole number.
TEST_F(Liquidacion, UnPagoDeUnPropietarioQueNoEsUnCodigoSeDiceYNoSeLeAtribuyeANadie)
{
    if (TestEngine::onServer())
        GTEST_SKIP() << "only SQLite keeps a fraction in a whole column";
    QStringList dichos;
    const StoredValuesTold avisosDeValores(dichos);
    pago(5001, 50.5, 1);
    pago(5001, 30, 1);
    db::Error error;
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE \"Movimientos\" SET \"Ref\" = ? WHERE \"Haber\" = 30"), {5001.5}, &error))
        << error.message.toStdString();
    hoja(1, 0, {{q("PERIODO_ID"), 1}, {q("DESCRIPCIO"), q("Marzo 2026")}});
    linea(1, 1, 5, 100);
    liquidar();
    EXPECT_DOUBLE_EQ(D(fila(5001, "PAGOS")), 50.5);
    EXPECT_DOUBLE_EQ(D(fila(5002, "PAGOS")), 0);
    ASSERT_EQ(dichos.size(), 1);
    EXPECT_TRUE(
        dichos.first().startsWith(q("La tabla Movimientos guarda en Ref un número con decimales (5001.5), en la fila de NroOp ")))
        << dichos.first().toStdString();
}

TEST_F(Liquidacion, UnaCuotaReemplazaSoloSusFilasYUnPropietarioSinSaldoRecibeUno)
{
    for (const auto &[cuota, cod] : {std::pair{2, 5098}, {3, 5099}})
        Agregar(dm.Liquidacion, {{q("EDIFICIO"), 5}, {q("NUMERO"), 1}, {q("TIPOCUENTA"), 1}, {q("CUOTA"), cuota},
                                 {q("PROPIETARI"), cod}});
    ASSERT_TRUE(dm.Saldos->findKey({5002, 1}));
    ASSERT_TRUE(dm.Saldos->deleteRecord());
    hoja(1, 1, Valores{{q("CUOTA"), 3}, {q("TIPO"), 1}} + Marzo);
    linea(1, 1, 5, 100, {{q("TIPOCUENTA"), 1}});
    liquidar();

    EXPECT_EQ(filas(1, 1), 4);
    EXPECT_TRUE(fila(5098, "CUOTA", 1, 1).isValid());
    EXPECT_FALSE(fila(5099, "CUOTA", 1, 1).isValid());
    EXPECT_EQ(fila(5001, "CUOTA", 1, 1).toInt(), 3);
    ASSERT_TRUE(dm.Saldos->findKey({5002, 1}));
    EXPECT_EQ(dm.Saldos->fieldByName(q("DESCRIPCIO"))->asString(), q("Expensas Ordinarias"));
    EXPECT_DOUBLE_EQ(dm.Saldos->fieldByName(q("SALDO_E"))->asFloat(), 0);
}

TEST_F(Liquidacion, UnaFallaEnMedioDejaTodoComoEstaba)
{
    propietario(5001, {{q("COEF1"), 1.0}});
    hoja(1, 0, Marzo);
    linea(1, 1, 5, 100);
    liquidar();
    ASSERT_TRUE(dm.Saldos->findKey({5003, 0}));
    ASSERT_TRUE(dm.Saldos->deleteRecord());
    propietario(5001, {{q("COEF1"), 0.5}});
    const auto regla = dm.Liquidacion->events.beforePost;
    dm.Liquidacion->events.beforePost = [regla](db::Table &t) {
        if (t.fieldByName(q("PROPIETARI"))->asFloat() == 5003)
            throw db::Abort{q("Falla de prueba")};
        regla(t);
    };
    ASSERT_TRUE(dm.CtaEdificio->locate(q("EDIFICIO;CUENTA;PLANILLA"), {5, 0, 1}));
    try {
        liquidar();
        ADD_FAILURE() << "la liquidación no falló";
    } catch (const FallaDePlanilla &) {
    }
    dm.Liquidacion->events.beforePost = regla;
    EXPECT_EQ(filas(), 3);
    EXPECT_DOUBLE_EQ(D(fila(5001, "TOTAL_EXPE")), 100); // the earlier run's rows
    EXPECT_FALSE(dm.Saldos->findKey({5003, 0}));
}
