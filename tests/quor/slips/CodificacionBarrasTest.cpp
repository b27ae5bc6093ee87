/*
 * Checks the bytes that two barcode encoders, Interleaved 2 of 5 and Code 128 C, give for a string
 * of digits. A table of cases runs through one parameterised test that calls the encoder held in
 * the case. Separate tests cover a long odd code and characters that are not digits.
 */
#include "quor/slips/CodificacionBarras.h"
#include "quor/foundation/utiles/ErrorConversion.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

QByteArray Bytes(std::initializer_list<int> codigos)
{
    QByteArray bytes;
    for (int codigo : codigos)
        bytes.append(char(codigo));
    return bytes;
}

struct Caso {
    QByteArray (*codificar)(const QString &);
    const char *digitos;
    QByteArray esperado;
};

class CodificacionBarras : public testing::TestWithParam<Caso> {};

TEST_P(CodificacionBarras, DaLosBytesDeLaFuente)
{
    const Caso &caso = GetParam();
    EXPECT_EQ(caso.codificar(QLatin1String(caso.digitos)).toHex(' '), caso.esperado.toHex(' ')) << caso.digitos;
}

// I25 writes a pair as its value + 130, so 34 gives 164, and an odd count gets a leading zero. For
// "1234" in Code 128 C, the check is 105 + 1 x 12 + 2 x 34 = 185, 185 mod 103 = 82, byte 82 + 32 =
// 114.
INSTANTIATE_TEST_SUITE_P(
    Tabla, CodificacionBarras,
    testing::Values(Caso{CodificarI25, "1234", Bytes({'(', 142, 164, ')'})},
                    Caso{CodificarI25, "12345", Bytes({'(', 131, 153, 175, ')'})},
                    Caso{CodificarI25, "7", Bytes({'(', 137, ')'})},
                    Caso{CodificarI25, "", Bytes({'(', ')'})},
                    Caso{CodificarI25, "0099", Bytes({'(', 130, 229, ')'})},
                    Caso{CodificarCode128C, "1234", Bytes({137, 44, 66, 114, 138})},
                    Caso{CodificarCode128C, " 1234 ", Bytes({137, 44, 66, 114, 138})},
                    // 00 -> 32 -> 232, 95 -> 127 -> 192, 96 -> 128 -> 193.
                    Caso{CodificarCode128C, "0095", Bytes({137, 232, 192, 121, 138})},
                    Caso{CodificarCode128C, "9600", Bytes({137, 193, 232, 130, 138})},
                    // A check value of 0 is replaced as well: 105 + 1 x 1 + 2 x 50 = 2 x 103.
                    Caso{CodificarCode128C, "0150", Bytes({137, 33, 82, 232, 138})}));

TEST(CodificarCode128C, UnCodigoImparLlevaUnCeroDelante)
{
    const QByteArray texto = CodificarCode128C(QString(33, QLatin1Char('1')));
    // A zero in front makes 34 digits, 17 pairs, plus the start, check and stop bytes.
    EXPECT_EQ(texto.size(), 17 + 3);
    EXPECT_EQ(static_cast<unsigned char>(texto.at(1)), 32 + 1);
}

TEST(CodificacionBarras, UnCaracterQueNoEsDigitoEsErrorConversion)
{
    EXPECT_THROW(CodificarI25(QStringLiteral("12-4")), ErrorConversion);
    EXPECT_THROW(CodificarCode128C(QStringLiteral("12a4")), ErrorConversion);
}

} // namespace
