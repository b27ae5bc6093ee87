/*
 * Checks the calculation rules behind the network slips one function at a time: commissions,
 * surcharges for a second due date, legal texts, coefficient texts and the reading of whole
 * numbers. Most inputs are plain values, and a ContextoDeBoletas filled in by the test carries the
 * rates, dates and rounding settings. Some tests change that context between calls, so the order
 * of their steps matters.
 */
#include "quor/slips/redes/ReglasBanelco.h"
#include "quor/slips/redes/ReglasDeRedes.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"

#include <gtest/gtest.h>

namespace {

const QDate kVence(2024, 3, 10);

// Fills in the three commission settings and leaves the rest of the context at its defaults.
ContextoDeBoletas Cobro(double tasa, double montoMinimo, double comisionMinima)
{
    ContextoDeBoletas contexto;
    contexto.comision = tasa;
    contexto.montoMinimo = montoMinimo;
    contexto.comisionMinima = comisionMinima;
    return contexto;
}

struct CasoComision {
    const char *nombre;
    double importe;
    double tasa, montoMinimo, comisionMinima;
    // The rate is a percentage of the amount: 2% of 1,000 is 20.00.
    double simple;    // the commission of the generic network slips
    // The rate is applied to the amount with the simple commission added: 2% of 1,020 is 20.40.
    double compuesta; // the commission of the pre-printed RIPSA stationery
};

// The minimum amount is compared first: 99.99 is under 100 and pays the fixed 5, while exactly 100
// pays the rate. That is why a negative rate gives 0 for 1,000 but 5 for 50. A rate of 0 also
// falls back to the minimum commission.
const CasoComision kComisiones[] = {
    {"DosPorCientoDeMil", 1000, 2, 0, 0, 20.00, 20.40},
    {"SinTasaCobraElMinimo", 1000, 0, 0, 7.5, 7.5, 7.5},
    {"BajoElMontoMinimoCobraElMinimo", 99.99, 2, 100, 5, 5, 5},
    {"EnElMontoMinimoCobraLaTasa", 100, 2, 100, 5, 2, 2.04},
    {"TasaNegativaNoCobra", 1000, -1, 100, 5, 0, 0},
    {"TasaNegativaBajoElMinimoCobraElMinimo", 50, -1, 100, 5, 5, 5},
};

class Comisiones : public testing::TestWithParam<CasoComision> {};

TEST_P(Comisiones, SiguenLaReglaDeCadaPapel)
{
    const CasoComision &c = GetParam();
    const ContextoDeBoletas contexto = Cobro(c.tasa, c.montoMinimo, c.comisionMinima);
    EXPECT_NEAR(Comision(c.importe, contexto), c.simple, 1e-9);
    EXPECT_NEAR(ComisionCompuesta(c.importe, contexto), c.compuesta, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Tabla, Comisiones, testing::ValuesIn(kComisiones),
                         [](const testing::TestParamInfo<CasoComision> &info) { return info.param.nombre; });

TEST(RecargoPF4, LaTasaCuentaUnaVezYMedia)
{
    ContextoDeBoletas contexto;
    contexto.vence = kVence;
    contexto.vence2 = kVence.addDays(30);
    contexto.intxexp = 2;
    // The first figure is the sum of the other three, 1000 + 50 + 20.
    const SumasDeBoleta sumas{1070, 1000, 50, 20};
    const SegundoVencimiento s = RecargoPF4(sumas, 1070, false, contexto);
    // 2% for 30 days, counted one and a half times, is 3%. It falls on the 1,000 alone, and the
    // other 70 is added unchanged: 1,100 in all.
    EXPECT_NEAR(s.importe, 1000 * 1.03 + 70, 1e-9);
    EXPECT_EQ(s.fecha, contexto.vence2);
    // Under legal action the amount stays, the date does not.
    const SegundoVencimiento juicio = RecargoPF4(sumas, 1070, true, contexto);
    EXPECT_EQ(juicio.importe, 1070);
    EXPECT_EQ(juicio.fecha, contexto.vence2);
    // A second due date earlier than the first is not used: both the amount and the date of the
    // first one come back.
    contexto.vence2 = kVence.addDays(-1);
    const SegundoVencimiento antes = RecargoPF4(sumas, 1070, false, contexto);
    EXPECT_EQ(antes.importe, 1070);
    EXPECT_EQ(antes.fecha, kVence);
}

// The two checks differ in how much of the text they need. In these cases a start of "ju", in any
// mix of capitals, already leaves the slip without a code, while the unit counts as in a lawsuit
// when the whole text is "juicio".
TEST(Juicios, SoloElTextoJuicioMuestraLaUnidadEnJuicio)
{
    struct {
        const char *texto;
        bool sinCodigo, enJuicio;
    } const casos[] = {
        {"JUICIO", true, true},    {"juicio", true, true},      {"JuIcIo", true, true},
        {"JUBILADO", true, false}, {"Ju. 123/08", true, false}, {"MEDIACION", false, false},
        {"", false, false},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(SinCodigoPorJuicio(QString::fromUtf8(c.texto)), c.sinCodigo) << c.texto;
        EXPECT_EQ(UnidadEnJuicio(QString::fromUtf8(c.texto)), c.enJuicio) << c.texto;
    }
}

TEST(Coeficientes, LaPrimeraColumnaSiempreYLasOtrasConTotal)
{
    // The second column has a coefficient but a total of 0, so it is left out; the first one is
    // printed even with 0, as the next check shows. Each entry ends in a space, the last one too.
    EXPECT_EQ(TextoCoeficientes({0.025, 0.03, 0.1, 0.123456}, {10000, 0, 2500.5, 12345.678}),
              QStringLiteral("2.50% ($ 10,000.00) 10.00% ($ 2,500.50) 12.35% ($ 12,345.68) "));
    EXPECT_EQ(TextoCoeficientes({0.025, 0, 0, 0}, {0, 0, 0, 0}), QStringLiteral("2.50% ($ 0.00) "));
}

TEST(Banelco, ElSegundoImporteSeRedondeaSoloSiElEdificioRedondea)
{
    ContextoDeBoletas contexto;
    contexto.redondeo.minimo = 0; // units, up
    contexto.redondeo.tipo = 0;
    contexto.intxexp = 3;
    contexto.vence = kVence;
    const SumasDeBoleta sumas{1234.56, 1000, 0, 0};
    for (const auto &[redondea, importe] : {std::pair{false, 1234.56}, {true, 1235.00}}) {
        contexto.redondeo.redondear = redondea;
        // With both due dates on the same day there is no surcharge, and the first amount comes
        // back, rounded if the flag says so.
        contexto.vence2 = kVence;
        EXPECT_DOUBLE_EQ(SegundoImporteBanelco(sumas, 1234.56, true, contexto).importe, importe) << redondea;
        contexto.vence2 = kVence.addDays(10);
        // A surcharge that comes out under the first amount.
        EXPECT_DOUBLE_EQ(SegundoImporteBanelco(sumas, 1234.56, true, contexto).importe, importe) << redondea;
    }
    // Uses the context as the loop left it: rounding on and ten days between the dates. 3% on
    // 1,000 for 10 of 30 days is 10, hence 1,010. With false as the third argument the result may
    // fall below the first amount of 1,234.56; with true, in the loop, it was held at that amount.
    const SegundoVencimiento recargado = SegundoImporteBanelco(sumas, 1234.56, false, contexto);
    EXPECT_EQ(recargado.importe, 1010.00);
    EXPECT_EQ(recargado.fecha, contexto.vence2);
}

TEST(Detalladas, UnaColumnaFijaDiceCoeficienteYMontoProrrateado)
{
    // Three decimals in the percentage here, against two in TextoCoeficientes.
    EXPECT_EQ(TextoColumnaDetallada(QStringLiteral("Expensas A"), true, 0.025, 10000),
              QStringLiteral("Expensas A (2.500% de $ 10,000.00)"));
    EXPECT_EQ(TextoColumnaDetallada(QStringLiteral("Expensas A"), false, 0.025, 10000), QStringLiteral("Expensas A"));
}

TEST(NumeroEntero, SoloUnNumeroSinFraccion)
{
    EXPECT_EQ(NumeroEntero(QStringLiteral(" 12 ")), 12);
    // A fraction of zero still counts as a whole number. Text that is no whole number gives
    // nullopt, which a caller can tell from a real 0.
    EXPECT_EQ(NumeroEntero(QStringLiteral("12.0")), 12);
    EXPECT_EQ(NumeroEntero(QStringLiteral("12.5")), std::nullopt);
    EXPECT_EQ(NumeroEntero(QStringLiteral("12a")), std::nullopt);
    EXPECT_EQ(NumeroEntero(QString()), std::nullopt);
}

} // namespace
