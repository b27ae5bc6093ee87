#include "quor/slips/disenos/TFormBoletasRP.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/CorridaDeBoletas.h"
#include "quor/slips/CodigosDePago.h"
#include "tests/quor/slips/boletas/BoletasDePrueba.h"

#include <gtest/gtest.h>

namespace {

class BoletasRapipago : public BoletasDePrueba
{
protected:
    // The models of the current sheet's slips.
    QList<ModeloDeBoleta> boletas()
    {
        filtrar();
        return CorridaDeBoletas(dm, diseno).boletas();
    }
    ModeloDeBoleta primera()
    {
        const QList<ModeloDeBoleta> todas = boletas();
        EXPECT_FALSE(todas.isEmpty());
        return todas.value(0);
    }

    TFormBoletasRP diseno;
};

// 1,000.00 of expensas with 3 % a month for the ten days between the due dates: 1,010.00 at the
// second date, both coded with the Rapipago builder and written as the slip's debt line.
TEST_F(BoletasRapipago, TwoDueAmountsCodeAndDebtLine)
{
    fila(1, 1000);
    const ModeloDeBoleta b = primera();
    EXPECT_DOUBLE_EQ(b.importe1, 1000.00);
    EXPECT_DOUBLE_EQ(b.importe2, 1010.00);
    EXPECT_EQ(b.vencimiento2, kVence2);
    EXPECT_EQ(b.textoImporte1, q("$ 1,000.00"));
    EXPECT_EQ(b.textoImporte2, q("$ 1,010.00"));
    EXPECT_EQ(b.letras, q("MIL PESOS"));
    const QString codigo = CodigoRapipago(123, 7, 1, 4, 1000.00, kVence, 1010.00, kVence2);
    ASSERT_FALSE(codigo.isEmpty());
    EXPECT_EQ(b.codigo, codigo.size() % 2 ? q("0") + codigo : codigo);
    EXPECT_EQ(b.lineaDeuda, q("FAC Marzo 2026\t0\t4\t7001\t10/03/2026\t1,000.00\t20/03/2026\t1,010.00\t") + b.codigo);
}

// The commission rule on both due amounts: the rate above the minimum amount, the minimum
// commission below it or when the rate is 0, nothing above it with a negative rate.
TEST_F(BoletasRapipago, CommissionIsAddedToBothDueAmounts)
{
    const struct {
        double comision, minimo, comisionMinima, expensa, importe1, importe2;
    } casos[] = {
        {2, 100, 5, 1000, 1020.00, 1030.20}, // 2 % of 1,000.00 and of 1,010.00
        {2, 100, 5, 50, 55.00, 55.50},       // below the minimum amount: 5.00
        {0, 100, 5, 1000, 1005.00, 1015.00}, // no rate: the minimum commission
        {-1, 100, 5, 1000, 1000.00, 1010.00},
    };
    fila(1, 0);
    for (const auto &c : casos) {
        banco("303", 123, {{q("COMISION"), c.comision}, {q("MONTO_MINIMO"), c.minimo}, {q("COMISION_MINIMA"), c.comisionMinima}});
        Cambiar(dm.Liquidacion, {7, 4, 0, 7001}, {{q("TOTAL_EXPE"), c.expensa}, {q("SUBTOTAL"), c.expensa}});
        const ModeloDeBoleta b = primera();
        EXPECT_NEAR(b.importe1, c.importe1, 0.001) << c.comision << " " << c.expensa;
        EXPECT_NEAR(b.importe2, c.importe2, 0.001) << c.comision << " " << c.expensa;
    }
}

// Slips that carry no code: a credit, a unit under legal action, an own subtotal of 0 and a
// total that is no number. None gives a debt line.
TEST_F(BoletasRapipago, SlipsWithoutCode)
{
    fila(1, -50);
    fila(2, 1000, 0, 0, 0, {{q("LEGALES"), true}, {q("TEXTO_LEGA"), q("EN JUICIO")}});
    fila(3, 0, 0, 0, 0, {}, 4);
    fila(3, 300, 0, 0, 0, {}, 9, 1); // account 1 due the same day makes the total positive
    const QList<ModeloDeBoleta> b = boletas();
    ASSERT_EQ(b.size(), 3);
    EXPECT_TRUE(b[0].negativo);
    EXPECT_EQ(b[0].letras, q("*******"));
    EXPECT_EQ(b[0].textoImporte1, q("******"));
    EXPECT_EQ(b[0].textoImporte2, q("******"));
    EXPECT_FALSE(b[1].negativo);
    EXPECT_EQ(b[1].textoImporte1, q("$ 1,000.00"));
    EXPECT_DOUBLE_EQ(b[2].total, 300);
    EXPECT_EQ(b[2].textoImporte1, q("$ 300.00"));
    for (const ModeloDeBoleta &boleta : b) {
        EXPECT_TRUE(boleta.codigo.isEmpty()) << boleta.datos.propietario;
        EXPECT_TRUE(boleta.lineaDeuda.isEmpty()) << boleta.datos.propietario;
    }
}

// The ordinary slip adds the owner's rows of other accounts due the same day and lists them;
// the slip of the account-1 sheet shows account 1 alone.
TEST_F(BoletasRapipago, OtherAccountsDueTheSameDay)
{
    fila(1, 1000);
    fila(1, 300, 0, 0, 0, {}, 9, 1);
    hoja(9, 1);
    mostrarHoja(4, 0);
    const ModeloDeBoleta ordinaria = primera();
    EXPECT_DOUBLE_EQ(ordinaria.total, 1300);
    EXPECT_DOUBLE_EQ(ordinaria.importe2, 1313); // the capital of both accounts earns the interest
    EXPECT_EQ(ordinaria.textos.value(q("QRMemoDescripcion")), q("Expensas extraordinarias"));
    EXPECT_EQ(ordinaria.textos.value(q("QRMemoTotal")), q("300.00"));

    mostrarHoja(9, 1);
    const ModeloDeBoleta extraordinaria = primera();
    EXPECT_DOUBLE_EQ(extraordinaria.total, 300);
    EXPECT_TRUE(extraordinaria.textos.value(q("QRMemoDescripcion")).isEmpty());
}

// The second amount: never below the total, and the first amount and date when the second date
// is not after the first.
TEST_F(BoletasRapipago, SecondDueAmount)
{
    fila(1, 100, -300, 0, 500); // capital -200 earns -2.00: 298.00 would be below 300.00
    EXPECT_DOUBLE_EQ(primera().importe2, 300);

    Cambiar(dm.CtaEdificio, {7, 4, 0}, {{q("VENCE2"), kVence.addDays(-1)}});
    const ModeloDeBoleta b = primera();
    EXPECT_DOUBLE_EQ(b.importe2, b.importe1);
    EXPECT_EQ(b.vencimiento2, kVence);
}

// Building rounding when the building rounds its amounts: up to whole pesos here; a round total
// still shows its rounding line, with 0.00. The row's stored REDONDEO is the amount to pay, not
// the building's setting: without the setting every total stays as owed.
TEST_F(BoletasRapipago, BuildingRounding)
{
    Cambiar(dm.Edificios, {7}, {{q("REDONDEO"), true}, {q("REDONDEOMINIMO"), 0}, {q("REDONDEOTIPO"), 0}});
    fila(1, 1000.40, 0, 0, 0, {{q("REDONDEO"), 1001}});
    fila(2, 1000, 0, 0, 0, {{q("REDONDEO"), 1000}});
    const QList<ModeloDeBoleta> b = boletas();
    ASSERT_EQ(b.size(), 2);
    EXPECT_DOUBLE_EQ(b[0].total, 1001);
    EXPECT_DOUBLE_EQ(b[0].redondeo, 0.60);
    EXPECT_TRUE(b[0].conRedondeo);
    EXPECT_DOUBLE_EQ(b[1].redondeo, 0);
    EXPECT_TRUE(b[1].conRedondeo);

    Cambiar(dm.Edificios, {7}, {{q("REDONDEO"), false}});
    const ModeloDeBoleta owed = primera();
    EXPECT_DOUBLE_EQ(owed.total, 1000.40);
    EXPECT_FALSE(owed.conRedondeo);
}

} // namespace
