/*
 * Checks the date fields of the payment codes in both directions. One table runs the encoders from
 * QDate to digits, the other runs the decoders from digits to QDate, and two plain tests cover
 * text that is no date. Day-of-year forms get the closest look, because leap years and counts past
 * the year's end change their result.
 */
#include "quor/foundation/utiles/ErrorConversion.h"
#include "quor/slips/FechasCodigo.h"

#include <gtest/gtest.h>

namespace {

// The pointer to the encoder travels with its input, so one test body serves every format.
struct Codificacion {
    QString (*codificar)(const QDate &);
    QDate fecha;
    const char *esperado;
};

class FechasCodigo : public testing::TestWithParam<Codificacion> {};

TEST_P(FechasCodigo, CodificaLaFecha)
{
    const Codificacion &caso = GetParam();
    EXPECT_EQ(caso.codificar(caso.fecha), QLatin1String(caso.esperado)) << caso.fecha.toString(Qt::ISODate).toStdString();
}

// 5 March 2024 is day 31 + 29 + 5 = 65, hence 4065 with one year digit and 24065 with two. 31
// December 2024 is day 366, and 1 January 2005 keeps its leading zeros as 05001. A null date has a
// defined result only for FechaADDDCero in this table: 0000.
INSTANTIATE_TEST_SUITE_P(
    Tabla, FechasCodigo,
    testing::Values(Codificacion{FechaAAMMDD, QDate(2024, 3, 5), "240305"},
                    Codificacion{FechaDDMMAA, QDate(2024, 3, 5), "050324"},
                    Codificacion{FechaADDD, QDate(2024, 3, 5), "4065"},
                    Codificacion{FechaADDDCero, QDate(2024, 3, 5), "4065"},
                    Codificacion{FechaADDDCero, QDate(), "0000"},
                    Codificacion{FechaAADDD, QDate(2024, 3, 5), "24065"},
                    Codificacion{FechaAADDD, QDate(2024, 12, 31), "24366"},
                    Codificacion{FechaAADDD, QDate(2005, 1, 1), "05001"},
                    Codificacion{FechaADDD, QDate(2009, 1, 5), "9005"},
                    Codificacion{FechaAAMMDD, QDate(2009, 11, 30), "091130"}));

struct Decodificacion {
    QDate (*decodificar)(const QString &);
    const char *texto;
    QDate esperada;
};

class DecodificadoresDeFecha : public testing::TestWithParam<Decodificacion> {};

TEST_P(DecodificadoresDeFecha, LeenLaFecha)
{
    const Decodificacion &caso = GetParam();
    EXPECT_EQ(caso.decodificar(QLatin1String(caso.texto)), caso.esperada) << caso.texto;
}

// Two-digit years are read as 20xx: 24 is 2024 and 05 is 2005. 2023 has 365 days, so 23366 lands
// one day later, on 1 January 2024.
INSTANTIATE_TEST_SUITE_P(
    Tabla, DecodificadoresDeFecha,
    testing::Values(Decodificacion{FechaDeAAAAMMDD, "20240305", QDate(2024, 3, 5)},
                    Decodificacion{FechaDeDDMMAAAA, "05032024", QDate(2024, 3, 5)},
                    Decodificacion{FechaDeAAMMDD, "240305", QDate(2024, 3, 5)},
                    Decodificacion{FechaDeAADDD, "24366", QDate(2024, 12, 31)},
                    Decodificacion{FechaDeAADDD, "05001", QDate(2005, 1, 1)},
                    // A day count past the year's end runs into the next year.
                    Decodificacion{FechaDeAADDD, "23366", QDate(2024, 1, 1)},
                    // Only the first five characters count.
                    Decodificacion{FechaDeAADDD, "24065999", QDate(2024, 3, 5)}));

TEST(DecodificadoresDeFecha, UnaFechaImposibleEsErrorDeFecha)
{
    const QString mensaje = QStringLiteral("Invalid argument to date encode");
    // Letters, 30 February and month 13 all end in the same message, so a caller cannot tell bad
    // digits from an impossible day.
    for (const char *texto : {"2403xx", "240230", "xx0305", "241300"}) {
        try {
            FechaDeAAMMDD(QLatin1String(texto));
            // ADD_FAILURE does not leave the function, so the remaining texts are still tried.
            ADD_FAILURE() << texto << " gave no error";
        } catch (const ErrorConversion &error) {
            EXPECT_EQ(error.mensaje(), mensaje) << texto;
        }
    }
    // 29 February is refused because 2023 is not a leap year.
    EXPECT_THROW(FechaDeAAAAMMDD(QStringLiteral("20230229")), ErrorConversion);
    EXPECT_THROW(FechaDeDDMMAAAA(QStringLiteral("")), ErrorConversion);
}

// Here the message is the one for integers, not for dates: the text is split after the two year
// digits, and the rest, x66, is what fails to convert.
TEST(DecodificadoresDeFecha, FechaDeAADDDNoAceptaUnaParteQueNoEsNumero)
{
    try {
        FechaDeAADDD(QStringLiteral("24x66"));
        FAIL() << "no error";
    } catch (const ErrorConversion &error) {
        EXPECT_EQ(error.mensaje(), QStringLiteral("'x66' is not a valid integer value"));
    }
}

} // namespace
