/*
 * Checks the slip models of the payment networks: the amounts they print, the labels they blank
 * and the digits of their payment code. A test takes the fixture's slip, changes the row's data or
 * the run's context, hands both to a model function and inspects the returned `ModeloDeBoleta`. A
 * result reflects the slip as it was at the call, so a test that changes the slip again calls the
 * model again. The first tests pin rules of single layouts; a table then runs the layouts at a
 * zero and a negative total, and a last case spells out a whole BAPRO code.
 */
#include "quor/slips/redes/ModeloBanelco.h"
#include "quor/slips/redes/ModeloBapro.h"
#include "quor/slips/redes/ModeloPF4.h"
#include "quor/slips/redes/ModeloPagoFacil.h"
#include "quor/slips/redes/ModeloRedConSaldos.h"

#include "BoletaDePrueba.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// 1,000.00 of the month's expense, nothing else owed.
struct Boleta : BoletaDePrueba {
    // Sets the expense, the subtotal, the rounded subtotal, column 1 and the row's own line to
    // 1,000.00 together. A test that later assigns only `datos.subtotal` leaves the others at
    // 1,000.00, which several cases below rely on.
    Boleta() { importe(1000); }
    // The commission is a percentage: 2 on 1,000.00 gives 20.00.
    void tasa(double comision) { contexto.comision = comision; }
};

// The first amount in the Pago Fácil code: cents in 8 digits after "305", the agreement (4), the
// building (4) and the owner (4).
QString ImporteEnCodigoPagoFacil(const QString &codigo)
{
    // The offset is 3 + 4 + 4 + 4 = 15, so 1,020.40 reads as "00102040". On an empty code `mid`
    // gives an empty string, and the comparison fails instead of reading out of range.
    return codigo.mid(15, 8);
}

// PF3 charges the commission on the commission too: 2% of 1,000.00 is 20.00, and 2% of that adds
// 0.40, making 20.40. PF5 charges the plain 20.00. The printed total and the coded amount must
// both follow the layout's own commission.
TEST(ModeloRedConSaldos, LaComisionCompuestaSoloEnElPapelPreimpresoDeRipsa)
{
    Boleta b;
    b.tasa(2);
    const ModeloDeBoleta pf3 = ModeloRedConSaldos(RedConSaldos::PF3, b.datos, b.contexto);
    EXPECT_NEAR(pf3.comision1, 20.40, 1e-9);
    EXPECT_EQ(pf3.textoImporte1, QStringLiteral("$ 1,020.40"));
    EXPECT_EQ(ImporteEnCodigoPagoFacil(pf3.codigo), QStringLiteral("00102040"));
    const ModeloDeBoleta pf5 = ModeloRedConSaldos(RedConSaldos::PF5, b.datos, b.contexto);
    EXPECT_NEAR(pf5.comision1, 20.00, 1e-9);
    EXPECT_EQ(pf5.textoImporte1, QStringLiteral("$ 1,020.00"));
    EXPECT_EQ(ImporteEnCodigoPagoFacil(pf5.codigo), QStringLiteral("00102000"));
}

// In these cases a non-empty legal text is enough to drop the code, but the label appears only for
// "Juicio", in either case of letters. "Jubilado" shares its first letters and must not bring up
// the label.
TEST(ModeloRedConSaldos, RipsaNoCodificaUnaUnidadEnJuicio)
{
    struct {
        const char *textoLegal;
        bool codigo;
        const char *etiqueta;
    } const casos[] = {
        {"", true, ""},
        {"Juicio", false, "UNIDAD EN JUICIO"},
        {"JUICIO", false, "UNIDAD EN JUICIO"},
        {"Jubilado", false, ""},
    };
    for (const auto &c : casos) {
        Boleta b;
        b.datos.textoLega = QString::fromUtf8(c.textoLegal);
        const ModeloDeBoleta m = ModeloRedConSaldos(RedConSaldos::Ripsa2, b.datos, b.contexto);
        EXPECT_EQ(!m.codigo.isEmpty(), c.codigo) << c.textoLegal;
        EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelUnidadEnJuicio")), QString::fromUtf8(c.etiqueta)) << c.textoLegal;
    }
}

// The same slip is modelled without a rate and then at 1%, where 1,000.00 gives the 10.00 shown.
// The title and the amount must appear and vanish together.
TEST(ModeloRedConSaldos, RapipagoSinComisionNoMuestraGastosDeCobranza)
{
    Boleta b;
    b.contexto.convenio = QStringLiteral("123");
    const ModeloDeBoleta sin = ModeloRedConSaldos(RedConSaldos::RP2, b.datos, b.contexto);
    // `value` returns an empty string for a label that is blank and for one that is not in the
    // map, so either passes here.
    EXPECT_EQ(sin.textos.value(QStringLiteral("QRLabel71")), QString());
    EXPECT_EQ(sin.textos.value(QStringLiteral("QRLabelComision")), QString());
    EXPECT_EQ(sin.textos.value(QStringLiteral("QRLabelComision2")), QString());
    EXPECT_EQ(sin.codigo.size(), 44);
    b.tasa(1);
    const ModeloDeBoleta con = ModeloRedConSaldos(RedConSaldos::RP2, b.datos, b.contexto);
    EXPECT_EQ(con.textos.value(QStringLiteral("QRLabel71")), QStringLiteral("Gastos cobranza:"));
    EXPECT_EQ(con.textos.value(QStringLiteral("QRLabelComision")), QStringLiteral("$ 10.00"));
}

// The row itself owes nothing and account 1 owes 500.00. With no rate set, the minimum commission
// of 3.00 applies, so the slip asks for 503.00, yet it carries no code because the row's own
// subtotal is 0.
TEST(ModeloRedConSaldos, UnaFilaSinSubtotalPropioPagaSinCodigo)
{
    Boleta b;
    b.datos.subtotal = 0;
    b.contexto.cuenta = 0;
    SaldoDeOtraCuenta extraordinaria;
    extraordinaria.cuenta = 1;
    extraordinaria.saldoE = extraordinaria.total = 500;
    b.datos.otrasCuentas = {extraordinaria};
    b.contexto.comisionMinima = 3;
    const ModeloDeBoleta m = ModeloRedConSaldos(RedConSaldos::PF2, b.datos, b.contexto);
    EXPECT_EQ(m.textoImporte1, QStringLiteral("$ 503.00"));
    EXPECT_EQ(m.codigo, QString());
}

TEST(ModeloPagoFacil, UnEdificioQueRedondeaPagaElSubtotalRedondeado)
{
    Boleta b;
    b.contexto.redondeo.redondear = true;
    b.datos.subtotal = 999.40;
    b.datos.redondeo = 1000;
    ModeloDeBoleta m = ModeloPagoFacil(b.datos, b.contexto);
    EXPECT_EQ(m.textoImporte1, QStringLiteral("$ 1,000.00"));
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelRedondeoTitle")), QStringLiteral("REDONDEO"));
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelRedondeo")), QStringLiteral("0.60"));
    b.datos.subtotal = 1000;
    m = ModeloPagoFacil(b.datos, b.contexto);
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelRedondeoTitle")), QString());
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelComisionTitle")), QString());
}

// The legend and the logo both depend on the slip type code, so the two must agree for a given
// type.
TEST(ModeloPagoFacil, LaLeyendaSigueAlTipo)
{
    EXPECT_EQ(LeyendaPagoFacil(QStringLiteral("305")), QStringLiteral("Talón para el comercio Pago Fácil"));
    EXPECT_EQ(LeyendaPagoFacil(QStringLiteral("292")), QStringLiteral("Talón para el comercio RIPSA"));
    EXPECT_TRUE(LogoRipsa(QStringLiteral("292")));
    EXPECT_FALSE(LogoRipsa(QStringLiteral("305")));
}

// Here `importe` leaves `datos.redondeo` at 999.40 as well, so the 1,000.00 can only come from
// applying the context's rounding rule. `QRLabelTotal0` keeps the unrounded amount, while the
// totals to pay and the code take the rounded one.
TEST(ModeloPF4, ConRedondeoCodificaLosImportesRedondeadosQueImprime)
{
    Boleta b;
    b.importe(999.40);
    b.contexto.redondeo.redondear = true; // units, up
    const ModeloDeBoleta m = ModeloPF4(b.datos, b.contexto);
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelTotal0")), QStringLiteral("999.40"));
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelTotal1")), QStringLiteral("1,000.00"));
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelTotal5")), QStringLiteral("1,000.00"));
    EXPECT_EQ(ImporteEnCodigoPagoFacil(m.codigo), QStringLiteral("00100000"));
}

// A unit under legal action keeps its second due date but pays no surcharge on it. Clearing the
// flag on the same slip gives 1,030.00 over an expense of 1,000.00, which proves that the dates
// and the interest setting would otherwise raise the amount.
TEST(ModeloPF4, EnJuicioPagaLoMismoEnAmbasFechas)
{
    Boleta b;
    b.contexto.vence2 = b.contexto.vence.addDays(30);
    b.contexto.intxexp = 2;
    b.datos.legalesSaldo = true;
    const ModeloDeBoleta m = ModeloPF4(b.datos, b.contexto);
    EXPECT_EQ(m.textoImporte2, m.textoImporte1);
    EXPECT_EQ(m.vencimiento2, b.contexto.vence2);
    b.datos.legalesSaldo = false;
    EXPECT_EQ(ModeloPF4(b.datos, b.contexto).textoImporte2, QStringLiteral("1,030.00"));
}

TEST(ModeloBapro, LaSegundaBoletaSoloMuestraLaExpensaCuandoDifiereDelTotal)
{
    Boleta b;
    b.contexto.convenio = QStringLiteral("123456789");
    ModeloDeBoleta m = ModeloBapro(SlipBapro::Bapro2, b.datos, b.contexto);
    EXPECT_FALSE(MuestraSoloExpensa(m));
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelCodeBarNro2")), QString());
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelImporte3")), QString());
    // The previous debt and the subtotal move together, 1,000.00 + 250.00 = 1,250.00. The total
    // then differs from the month's expense, so the second slip appears with 1,000.00 and a
    // 48-digit code of its own.
    b.datos.saldoAnte = 250;
    b.datos.subtotal = 1250;
    m = ModeloBapro(SlipBapro::Bapro2, b.datos, b.contexto);
    EXPECT_TRUE(MuestraSoloExpensa(m));
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelImporte3")), QStringLiteral("$ 1,000.00"));
    EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelCodeBarNro2")).size(), 48);
    EXPECT_EQ(m.codigo.size(), 48);
}

// The second date is set three days before the first. The model replaces it with the first date
// and adds no interest, even with `intxexp` set.
TEST(ModeloBapro, SinSegundaFechaPosteriorAmbosImportesIgualesYLaPrimeraFechaDosVeces)
{
    Boleta b;
    b.contexto.convenio = QStringLiteral("123456789");
    b.contexto.intxexp = 3;
    b.contexto.vence2 = b.contexto.vence.addDays(-3);
    const ModeloDeBoleta m = ModeloBapro(SlipBapro::Bapro, b.datos, b.contexto);
    EXPECT_EQ(m.textoImporte2, m.textoImporte1);
    EXPECT_EQ(m.vencimiento2, b.contexto.vence);
    // Agreement (9), owner (11), sheet (3), then date and amount of each due date: the same twice.
    EXPECT_EQ(m.codigo.mid(23, 11), m.codigo.mid(34, 11));
}

// Every network layout with a payment code, at a total of nothing and of a credit. The
// networks that code only what their row owes carry no code and offer no debt line; the BAPRO
// owners' and operators' slips carry one on every slip, the amounts coded as 0; the tenants'
// slip codes only a total above 0.
struct CasoSinDeuda {
    // Also becomes part of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char *nombre;
    std::function<ModeloDeBoleta(const DatosDeBoleta &, const ContextoDeBoletas &)> modelo;
    // True when the layout still produces a code with zero amounts; false when code and code
    // labels must be empty.
    bool codificaSinDeuda;
};

// The lambdas fix the layout, or the extra argument 55, so that models with different signatures
// fit the same two-argument call. A layout added here is run at both totals.
const CasoSinDeuda kSinDeuda[] = {
    {"PagoFacil", ModeloPagoFacil, false},
    {"PF4", ModeloPF4, false},
    {"PF2", [](const auto &d, const auto &c) { return ModeloRedConSaldos(RedConSaldos::PF2, d, c); }, false},
    {"PF2_Dravo", [](const auto &d, const auto &c) { return ModeloRedConSaldos(RedConSaldos::PF2Dravo, d, c); }, false},
    {"PF3", [](const auto &d, const auto &c) { return ModeloRedConSaldos(RedConSaldos::PF3, d, c); }, false},
    {"PF5", [](const auto &d, const auto &c) { return ModeloRedConSaldos(RedConSaldos::PF5, d, c); }, false},
    {"RP2", [](const auto &d, const auto &c) { return ModeloRedConSaldos(RedConSaldos::RP2, d, c); }, false},
    {"Ripsa2", [](const auto &d, const auto &c) { return ModeloRedConSaldos(RedConSaldos::Ripsa2, d, c); }, false},
    {"RPBanelco", [](const auto &d, const auto &c) { return ModeloRPBanelco(d, c, 55); }, false},
    {"RPBanelco2", [](const auto &d, const auto &c) { return ModeloRPBanelco2(d, c, 55); }, false},
    {"Bapro", [](const auto &d, const auto &c) { return ModeloBapro(SlipBapro::Bapro, d, c); }, true},
    {"Bapro2", [](const auto &d, const auto &c) { return ModeloBapro(SlipBapro::Bapro2, d, c); }, true},
    {"Bapro3", [](const auto &d, const auto &c) { return ModeloBapro(SlipBapro::Bapro3, d, c); }, true},
    {"Bapro4", [](const auto &d, const auto &c) { return ModeloBapro(SlipBapro::Bapro4, d, c); }, false},
};

class SinDeuda : public testing::TestWithParam<std::tuple<CasoSinDeuda, double>> {};

TEST_P(SinDeuda, SoloElBaproDeLosPropietariosYOperadoresCodificaNada)
{
    const auto &[caso, total] = GetParam();
    Boleta b;
    b.contexto.convenio = QStringLiteral("123456789");
    b.importe(total);
    // A rate is set on purpose: a commission must not turn a slip with nothing owed into one with
    // a code.
    b.tasa(2);
    const ModeloDeBoleta m = caso.modelo(b.datos, b.contexto);
    // Zero does not count as negative; only the credit does.
    EXPECT_EQ(m.negativo, total < 0);
    EXPECT_EQ(m.lineaDeuda, QString());
    if (caso.codificaSinDeuda) {
        // Agreement (9), owner (11), sheet (3), then nothing to pay at each due date.
        const QString esperado = QStringLiteral("12345678900000007003045") + QStringLiteral("000000") + QStringLiteral("24070")
                                 + QStringLiteral("000000") + QStringLiteral("24070") + QStringLiteral("01");
        // The expected prefix has 47 digits: 23 of identification, two blocks of a six-digit
        // amount and a five-digit date, and "01". The date is the year and the day of the year: 10
        // March 2024 is day 31 + 29 + 10 = 70, hence 24070. The last digit is checked only through
        // the length.
        EXPECT_EQ(m.codigo.left(esperado.size()), esperado);
        EXPECT_EQ(m.codigo.size(), esperado.size() + 1);
        EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelCodeBarNro")), m.codigo);
        EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelCodeBar")), m.codigo);
    } else {
        EXPECT_EQ(m.codigo, QString());
        for (const QString &nombre : {QStringLiteral("QRCodeBar"), QStringLiteral("QRLabelCodeBar"),
                                      QStringLiteral("QRLabelCodeBarNro"), QStringLiteral("QRLabelCodeBar2")})
            EXPECT_EQ(m.textos.value(nombre), QString()) << nombre.toStdString();
    }
    // Layouts differ in the labels they fill, so the asterisks are checked only where the label
    // exists. This label takes six and `LabelMonto1` seven.
    if (total < 0 && m.textos.contains(QStringLiteral("QRLabelTotal1"))) {
        EXPECT_EQ(m.textos.value(QStringLiteral("QRLabelTotal1")), QStringLiteral("******"));
    }
    if (total < 0 && m.textos.contains(QStringLiteral("LabelMonto1"))) {
        EXPECT_EQ(m.textos.value(QStringLiteral("LabelMonto1")), QStringLiteral("*******"));
    }
}

// Crosses the 14 layouts with the two totals, giving 28 tests with names such as "Bapro_Credito".
INSTANTIATE_TEST_SUITE_P(Tabla, SinDeuda, testing::Combine(testing::ValuesIn(kSinDeuda), testing::Values(0.0, -150.25)),
                         [](const testing::TestParamInfo<std::tuple<CasoSinDeuda, double>> &info) {
                             return std::string(std::get<0>(info.param).nombre)
                                    + (std::get<1>(info.param) < 0 ? "_Credito" : "_Cero");
                         });

// A sheet's slip whose owner's credit is larger than the month: the BAPRO owners' slip still
// carries its code, both amounts coded as 0, with its check digit.
TEST(ModeloBapro, UnSaldoAFavorSeCodificaComoNadaAPagar)
{
    // Agreement 4567 is padded to 000004567, owner 1001 to 00000001001 and sheet 3 to 003. The
    // credit of 20.57 is coded as 000000 on both dates, 27041 and 27051 (10 and 20 February, days
    // 41 and 51), then come "01" and the check digit 1.
    Boleta b;
    b.contexto.convenio = QStringLiteral("4567");
    // Sheet and first due date exist in both the context and the row's data, so they are changed
    // in both to keep the slip consistent.
    b.contexto.planilla = b.datos.planilla = 3;
    b.contexto.vence = b.datos.vence = QDate(2027, 2, 10);
    b.contexto.vence2 = QDate(2027, 2, 20);
    b.contexto.intxexp = 3;
    b.datos.propietario = 1001;
    b.importe(-20.57);
    for (SlipBapro tipo : {SlipBapro::Bapro, SlipBapro::Bapro3})
        EXPECT_EQ(ModeloBapro(tipo, b.datos, b.contexto).codigo,
                  QStringLiteral("000004567000000010010030000002704100000027051011"));
}

} // namespace
