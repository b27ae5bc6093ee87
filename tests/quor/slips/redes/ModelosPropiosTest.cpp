/*
 * Checks whole payment slips as the builders ModeloRPBanelco, ModeloRPBanelco2, ModeloDetalladas
 * and ModeloVence2Barrio return them. A test starts from the row and context of Boleta, changes a
 * few fields, calls a builder and compares the texts, amounts and codes of the resulting
 * ModeloDeBoleta. The LayoutsBanelco tests run against both Banelco builders through one
 * std::function type, so they state rules the two layouts share, while the plain tests cover what
 * is particular to one layout. Fields have to be set before the builder is called, since a slip
 * already built does not follow later changes.
 */
#include "quor/slips/redes/ModeloBanelco.h"
#include "quor/slips/redes/ModeloDetalladas.h"
#include "quor/slips/redes/ModeloVence2Barrio.h"

#include "BoletaDePrueba.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// 1,234.56 of the month's column 1 "Expensas A", on the agreement 123; the row stored no
// rounded subtotal.
struct Boleta : BoletaDePrueba {
    Boleta()
    {
        contexto.convenio = QStringLiteral("123");
        contexto.colDesc[0] = QStringLiteral("Expensas A");
        importe(1234.56);
        datos.redondeo = 0;
    }
};

using Banelco = std::function<ModeloDeBoleta(const DatosDeBoleta &, const ContextoDeBoletas &, qint64)>;

// The parameter pairs the name shown in the test report with the builder to call.
class LayoutsBanelco : public testing::TestWithParam<std::pair<const char *, Banelco>> {};

TEST_P(LayoutsBanelco, ElSegundoImporteSeRedondeaSoloSiElEdificioRedondea)
{
    Boleta b;
    ModeloDeBoleta m = GetParam().second(b.datos, b.contexto, 0);
    EXPECT_EQ(m.textoImporte1, QStringLiteral("$ 1,234.56"));
    EXPECT_EQ(m.textoImporte2, QStringLiteral("$ 1,234.56"));
    b.contexto.redondeo.redondear = true;
    // Built again because the flag changed after the first slip was made. 1,234.56 now goes up to
    // the whole unit, 1,235.00, in both amounts.
    m = GetParam().second(b.datos, b.contexto, 0);
    EXPECT_EQ(m.textoImporte1, QStringLiteral("$ 1,235.00"));
    EXPECT_EQ(m.textoImporte2, QStringLiteral("$ 1,235.00"));
    b.contexto.vence2 = b.contexto.vence.addDays(10);
    b.contexto.intxexp = 0; // no surcharge: never below the first amount, still rounded
    m = GetParam().second(b.datos, b.contexto, 0);
    EXPECT_EQ(m.textoImporte2, QStringLiteral("$ 1,235.00"));
    // A rate of 0 leaves the amount alone but does not cancel the second due date, which the slip
    // still carries.
    EXPECT_EQ(m.vencimiento2, b.contexto.vence2);
}

TEST_P(LayoutsBanelco, UnaFilaConCodigoDaSuLineaDeDeudaYSuCodigoElectronico)
{
    Boleta b;
    const ModeloDeBoleta m = GetParam().second(b.datos, b.contexto, 55);
    EXPECT_EQ(m.codigo.size(), 44);
    // The 55 passed to the builder shows up padded to four digits, 0055, at the head of the
    // electronic code.
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelPE")), QStringLiteral("005500070003"));
    const QStringList campos = m.lineaDeuda.split(QLatin1Char('\t'));
    // An ASSERT, because the indexing below would run past the end of a shorter list. The message
    // prints the line as it was built.
    ASSERT_EQ(campos.size(), 9) << m.lineaDeuda.toStdString();
    EXPECT_EQ(campos[0], QStringLiteral("FAC Marzo 2024"));
    EXPECT_EQ(campos[3], QStringLiteral("7003"));
    // Amounts stand in the debt line without the "$ " they have in textoImporte1.
    EXPECT_EQ(campos[5], QStringLiteral("1,234.56"));
    EXPECT_EQ(campos[7], QStringLiteral("1,234.56"));
    EXPECT_EQ(campos[8], m.codigo);
}

TEST_P(LayoutsBanelco, UnaUnidadEnJuicioNoTieneCodigoYMuestraSuTexto)
{
    Boleta b;
    b.datos.legales = true;
    b.datos.textoLega = QStringLiteral("JUICIO");
    // The same 55 gives a row without legal action a 44-character code, so the missing code here
    // comes from the legal state and not from the argument.
    const ModeloDeBoleta m = GetParam().second(b.datos, b.contexto, 55);
    EXPECT_EQ(m.codigo, QString());
    EXPECT_EQ(m.lineaDeuda, QString());
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelTotal3")), QStringLiteral("JUICIO"));
    // QString() compares equal to a null and to an empty text, so this holds whether the label was
    // set empty or not set at all.
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelTotal4")), QString());
}

TEST_P(LayoutsBanelco, UnCreditoImprimeAsteriscosSinCodigoNiLinea)
{
    Boleta b;
    // A negative amount is a credit. Its total is printed without the sign, as $ 80.00, and
    // asterisks fill the places of the amounts to pay: seven in LabelMonto1, six in the numbered
    // totals.
    b.importe(-80);
    const ModeloDeBoleta m = GetParam().second(b.datos, b.contexto, 55);
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelTotal")), QStringLiteral("$ 80.00"));
    EXPECT_EQ(m.textos.value(QStringLiteral("LabelMonto1")), QStringLiteral("*******"));
    for (const char *nombre : {"QRLabelTotal1", "QRLabelTotal2", "QRLabelTotal3", "QRLabelTotal4"})
        EXPECT_EQ(m.textos.value(QString::fromLatin1(nombre)), QStringLiteral("******")) << nombre;
    EXPECT_EQ(m.codigo, QString());
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelPE")), QString());
    EXPECT_EQ(m.lineaDeuda, QString());
}

// The pair type is spelled out because testing::Values deduces its argument types and a bare brace
// list has none. The lambda makes the pair's name the test's suffix, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tabla, LayoutsBanelco,
                         testing::Values(std::pair<const char *, Banelco>{"RPBanelco", ModeloRPBanelco},
                                         std::pair<const char *, Banelco>{"RPBanelco2", ModeloRPBanelco2}),
                         [](const auto &info) { return std::string(info.param.first); });

TEST(ModeloRPBanelco, ListaLasOtrasCuentasDelMismoVencimiento)
{
    Boleta b;
    LiquidacionDeOtraCuenta extraordinaria;
    extraordinaria.cuenta = 1;
    extraordinaria.nombre = QStringLiteral("Expensas extraordinarias");
    extraordinaria.totalExpe = extraordinaria.subtotal = 300;
    b.datos.otrasLiquidaciones.append(extraordinaria);
    const ModeloDeBoleta m = ModeloRPBanelco(b.datos, b.contexto, 0);
    // 1,234.56 of the row plus 300.00 of the other account: the amount to pay covers both, while
    // the memos below list the other account by itself.
    EXPECT_EQ(m.textoImporte1, QStringLiteral("$ 1,534.56"));
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelTitle1")), QStringLiteral("Otras cuentas"));
    EXPECT_EQ(m.textos.value(QStringLiteral("QRMemoDescripcion")), QStringLiteral("Expensas extraordinarias"));
    EXPECT_EQ(m.textos.value(QStringLiteral("QRMemoTotal")), QStringLiteral("300.00"));
}

TEST(ModeloRPBanelco2, CadaImporteEsUnaLineaDeDebitoOCredito)
{
    Boleta b;
    b.datos.saldoAnte = -34.56;
    b.datos.intereses = 10;
    // The subtotal agrees with its parts: 1,234.56 - 34.56 + 10.00 = 1,210.00.
    b.datos.subtotal = 1210;
    const ModeloDeBoleta m = ModeloRPBanelco2(b.datos, b.contexto, 0);
    EXPECT_EQ(m.textos.value(QStringLiteral("QRMemoDetalles")),
              QStringLiteral("Expensas A\nSaldo expensa anterior\nIntereses acumulados\nGastos particulares"));
    EXPECT_EQ(m.textos.value(QStringLiteral("QRMemoImportes")), QStringLiteral("1,234.56\n\n10.00\n0.00"));
    EXPECT_EQ(m.textos.value(QStringLiteral("QRMemoCreditos")), QStringLiteral("\n34.56\n\n"));
    EXPECT_EQ(m.textoImporte1, QStringLiteral("$ 1,210.00"));
}

TEST(ModeloDetalladas, LaColumnaFijaDiceSuCoeficienteYSoloSumanSubtotalYOtrasCuentas)
{
    Boleta b;
    b.contexto.colFijo[0] = true;
    b.contexto.prorratear[0] = 10000;
    b.datos.coef[0] = 0.025;
    // The fixed column agrees with its coefficient: 0.025 of 10,000 is 250. With the previous
    // balance of 100 that makes the subtotal of 350 below.
    b.datos.totalCol[0] = 250;
    b.datos.saldoAnte = 100;
    b.datos.subtotal = 350;
    SaldoDeOtraCuenta extraordinaria;
    extraordinaria.descripcion = QStringLiteral("Extraordinarias");
    extraordinaria.total = -50;
    b.datos.otrasCuentas = {extraordinaria};
    const ModeloDeBoleta m = ModeloDetalladas(b.datos, b.contexto);
    EXPECT_EQ(m.textos.value(QStringLiteral("QRMemoDetalles")),
              QStringLiteral("Expensas A (2.500% de $ 10,000.00)\nExtraordinarias\nSaldo expensas anteriores"));
    // 350 of the subtotal less 50 of the other account. The previous balance has its own line in
    // the details but is already inside the subtotal; adding it again would give 400.
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelTotal")), QStringLiteral("$ 300.00"));
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelReciboNro1")), QStringLiteral("0007 - 00000123"));
    EXPECT_EQ(m.codigo, QString());
}

TEST(ModeloVence2Barrio, ElSegundoImporteSeRedondeaSoloSiElEdificioRedondea)
{
    Boleta b;
    b.contexto.vence2 = b.contexto.vence.addDays(30);
    b.contexto.intxexp = 1;
    ModeloDeBoleta m = ModeloVence2Barrio(b.datos, b.contexto);
    // 1% on 1,234.56 for 30 days gives 1,246.9056, printed to the cent.
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelTotal3")), QStringLiteral("$ 1,246.91"));
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelRecibo1")), QStringLiteral("00000123"));
    b.contexto.redondeo.redondear = true;
    m = ModeloVence2Barrio(b.datos, b.contexto);
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelTotal1")), QStringLiteral("$ 1,235.00"));
    // The rounding line shows what was added to the first amount: 1,235.00 - 1,234.56 = 0.44.
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelRedondeo")), QStringLiteral("0.44"));
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelTotal3")), QStringLiteral("$ 1,247.00"));
}

} // namespace
