/*
 * Checks the verifier-digit functions of the payment networks on short texts worked out
 * beforehand. Those that return an int share one signature and run from a table; the BAPRO ones
 * return text and have their own test. A last test covers characters that are not digits, which
 * the int functions exercised there answer with ErrorConversion.
 */
#include "quor/slips/DigitosVerificadores.h"
#include "quor/foundation/utiles/ErrorConversion.h"

#include <gtest/gtest.h>

namespace {

// digito is a plain function pointer, so a function with another return type cannot join the
// table.
struct Caso {
    const char *nombre;
    int (*digito)(const QString &);
    const char *texto;
    int esperado;
};

class DigitosVerificadores : public testing::TestWithParam<Caso> {};

TEST_P(DigitosVerificadores, DaElDigitoDeCadaRed)
{
    const Caso &caso = GetParam();
    EXPECT_EQ(caso.digito(QString::fromLatin1(caso.texto)), caso.esperado) << caso.nombre << " " << caso.texto;
}

// Worked for 123456789: weights 3 and 1 in turn sum to 95, and 5 more reach 100, so "31" gives 5.
// Luhn doubles from the first digit: in "91" the 9 becomes 18, counted as 9, and 9 + 1 = 10 gives
// 0.
INSTANTIATE_TEST_SUITE_P(
    Tabla, DigitosVerificadores,
    testing::Values(Caso{"13579", DigitoVerificador13579, "123456789", 2},
                    Caso{"31", DigitoVerificador31, "123456789", 5},
                    Caso{"Luhn", DigitoVerificadorLuhn, "123456789", 7},
                    Caso{"Raiz", DigitoVerificadorRaiz, "123456789", 4},
                    Caso{"DIMA", DigitoVerificadorDIMA, "123456789", 2},
                    // A sum that is a multiple of ten gives 0, not 10.
                    Caso{"31", DigitoVerificador31, "55", 0},
                    Caso{"Luhn", DigitoVerificadorLuhn, "91", 0},
                    Caso{"Raiz", DigitoVerificadorRaiz, "", 0},
                    // Past the ninth position the weights start again at 3.
                    Caso{"13579", DigitoVerificador13579, "0000000001", 1},
                    Caso{"DIMA", DigitoVerificadorDIMA, "12345678", 0}));

TEST(DigitoVerificadorBAPRO, EsElDigito31ComoTexto)
{
    EXPECT_EQ(DigitoVerificadorBAPRO(QStringLiteral("123456789")), QStringLiteral("5"));
    EXPECT_EQ(DigitoBapro(QStringLiteral("123456789")), QStringLiteral("5"));
    // Any character counts by its code minus 48, without an error: ":" counts 10.
    EXPECT_EQ(DigitoVerificadorBAPRO(QStringLiteral(":")), QStringLiteral("0"));
}

// The message names only the offending character, not the whole text.
TEST(DigitosVerificadores, UnCaracterQueNoEsDigitoEsErrorConversion)
{
    try {
        DigitoVerificador13579(QStringLiteral("12a4"));
        FAIL() << "no error";
    } catch (const ErrorConversion &error) {
        EXPECT_EQ(error.mensaje(), QStringLiteral("'a' is not a valid integer value"));
    }
    EXPECT_THROW(DigitoVerificadorLuhn(QStringLiteral("1-2")), ErrorConversion);
    EXPECT_THROW(DigitoVerificadorDIMA(QStringLiteral("1234x678901")), ErrorConversion);
}

} // namespace
