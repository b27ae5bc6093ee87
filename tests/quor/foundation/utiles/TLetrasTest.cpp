/*
 * Turns amounts into Spanish words and compares the whole text, pesos first and cents after. Each
 * case goes through a helper that fills a fresh TLetras and calls Texto last, once gender,
 * currency words and number are all set. One table covers rounding, irregular numbers and the
 * largest groups. The other tests look at gender, the sign and the case of the currency words.
 */
#include "quor/foundation/utiles/TLetras.h"

#include <gtest/gtest.h>

namespace {

QString enLetras(long double numero, bool masculino = true, const QString &centavos = "ctvs.")
{
    TLetras letras;
    letras.Masculino = masculino;
    letras.Moneda = "Pesos";
    letras.Centavos = centavos;
    letras.Numero = numero;
    return letras.Texto();
}

} // namespace

TEST(TLetras, AmountsInWords)
{
    // A part that is zero is left out with its currency word: 0.75 names only cents, 21 only
    // pesos, and 0 gives an empty text. Cents are rounded before the split, so 10.996 becomes
    // 11.00 and no cents remain. Ten trillones (10^19) is past what can be worded and gives #
    // marks.
    const struct {
        long double numero;
        const char *texto;
    } casos[] = {
        {1234.50L, "mil doscientos treinta y cuatro pesos con cincuenta ctvs."},
        {21, "veintiun pesos"},
        {1000000, "un millón pesos"},
        {0.75L, "setenta y cinco ctvs."},
        {0.01L, "un ctvs."},
        {10.996L, "once pesos"},
        {10.995L, "once pesos"},
        // The double nearest 10.995 lies below it, and so do its first 18 digits.
        {static_cast<long double>(10.995), "diez pesos con noventa y nueve ctvs."},
        {static_cast<long double>(1234.505), "mil doscientos treinta y cuatro pesos con cincuenta y un ctvs."},
        {200, "doscientos pesos"},
        {1001, "mil un pesos"},
        {2000, "dos mil pesos"},
        {0, ""},
        {100, "cien pesos"},
        {101, "ciento un pesos"},
        {116, "ciento dieciséis pesos"},
        {22, "veintidós pesos"},
        {30, "treinta pesos"},
        {99, "noventa y nueve pesos"},
        {500, "quinientos pesos"},
        {777, "setecientos setenta y siete pesos"},
        {915, "novecientos quince pesos"},
        {21000, "veintiun mil pesos"},
        {100000, "cien mil pesos"},
        {2500000, "dos millones quinientos mil pesos"},
        {21000000, "veintiun millones pesos"},
        {1000000000000.0L, "un billón pesos"},
        {3000000000000000000.0L, "tres trillones pesos"},
        {1999999999999.0L, "un billón novecientos noventa y nueve mil novecientos noventa y nueve "
                           "millones novecientos noventa y nueve mil novecientos noventa y nueve pesos"},
        {10000000000000000000.0L, "# # # # # # # # # pesos"},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(enLetras(caso.numero), QString::fromUtf8(caso.texto)) << double(caso.numero);
}

TEST(TLetras, FeminineFormsButMasculineMultipliers)
{
    // Gender reaches the last group and the cents, whatever the currency word is. The count before
    // "millones" stays masculine, so 21 gives "veintiuna" but 21000000 gives "veintiun millones".
    EXPECT_EQ(enLetras(21, false), "veintiuna pesos");
    EXPECT_EQ(enLetras(500, false), "quinientas pesos");
    EXPECT_EQ(enLetras(601, false), "seiscientas una pesos");
    EXPECT_EQ(enLetras(21000000, false), "veintiun millones pesos");
    EXPECT_EQ(enLetras(500000000, false), "quinientos millones pesos");
    EXPECT_EQ(enLetras(0.21L, false), "veintiuna ctvs.");
}

TEST(TLetras, TextTakesTheAbsoluteValueAndLowerCases)
{
    TLetras letras;
    letras.Moneda = "Pesos";
    letras.Numero = -15;
    EXPECT_EQ(letras.Texto(), "quince pesos");
    // Texto leaves the absolute value in Numero, so the sign is gone after the call.
    EXPECT_EQ(letras.Numero, 15);
    EXPECT_EQ(enLetras(12.30L, true, "CVOS."), "doce pesos con treinta cvos.");
    // From 10^15 on the cents are dropped.
    EXPECT_EQ(enLetras(1000000000000000.75L), "mil billones pesos");
}
