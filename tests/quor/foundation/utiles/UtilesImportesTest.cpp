/*
 * Reads typed amounts into numbers and writes numbers back as text, with a point for decimals and
 * commas for thousands. TextoAImporte is the strict reader, and the text form of FormatearImporte
 * accepts and refuses the same kinds of input. TextoComaAImporte takes the opposite separators and
 * returns ten-thousandths. The tests stress that a doubtful text raises ErrorConversion instead of
 * giving another amount, and that the computer's locale has no influence.
 */
#include "quor/foundation/utiles/UtilesImportes.h"

#include <QLocale>

#include <bit>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

TEST(UtilesImportes, TextoAImporteCleansAndReads)
{
    EXPECT_DOUBLE_EQ(TextoAImporte("1,234.56"), 1234.56);
    EXPECT_DOUBLE_EQ(TextoAImporte("$ 12"), 12);
    // A percent sign divides by 100 on either side of the number: "21%" is 0.21 and "% 50" is 0.5.
    EXPECT_DOUBLE_EQ(TextoAImporte("21%"), 0.21);
    EXPECT_DOUBLE_EQ(TextoAImporte("% 50"), 0.5);
    EXPECT_DOUBLE_EQ(TextoAImporte("#-7.5"), -7.5);
    EXPECT_DOUBLE_EQ(TextoAImporte("  "), 0);
    EXPECT_THROW(TextoAImporte("12a"), ErrorConversion);
    EXPECT_THROW(TextoAImporte("$"), ErrorConversion);
    EXPECT_THROW(TextoAImporte("inf"), ErrorConversion);
}

// Nothing is read as another amount than the one typed.
TEST(UtilesImportes, TextoAImporteRefusesWhatWouldBeReadAsAnotherAmount)
{
    // A comma counts as a thousands mark only between complete groups, so "1,5000" fails. When a
    // lone comma can only be a decimal one, as in "1500,50" or "0,300", the message shows the
    // number rewritten with a point. "1234,567" could be meant either way and gets the general
    // message. The quoted text is the cleaned one: "$ 12,5" appears as '12,5'.
    const struct {
        const char *texto;
        const char *mensaje;
    } casos[] = {
        {"2o000", "\"2o000\" no es un importe válido."},
        {"1.500,50", "\"1.500,50\" no es un importe válido."},
        {"1,5000", "\"1,5000\" no es un importe válido."},
        {"1500,50", "'1500,50': el separador decimal es el punto (1500.50)."},
        {"$ 12,5", "'12,5': el separador decimal es el punto (12.5)."},
        {"0,300", "'0,300': el separador decimal es el punto (0.300)."},
        {"1,30", "'1,30': el separador decimal es el punto (1.30)."},
        {",300", "\",300\" no es un importe válido."},
        {"1,30,000", "\"1,30,000\" no es un importe válido."},
        {"1234,567", "\"1234,567\" no es un importe válido."},
        {"-", "\"-\" no es un importe válido."},
        {".", "\".\" no es un importe válido."},
        {"1.2.3", "\"1.2.3\" no es un importe válido."},
    };
    for (const auto &caso : casos) {
        // The exception is caught by hand because its message is compared too. ADD_FAILURE does
        // not leave the test, so the remaining cases still run.
        try {
            TextoAImporte(QString::fromUtf8(caso.texto));
            ADD_FAILURE() << caso.texto << " was read";
        } catch (const ErrorConversion &error) {
            EXPECT_EQ(error.mensaje(), QString::fromUtf8(caso.mensaje));
        }
    }
    const struct {
        const char *texto;
        double importe;
    } leidos[] = {{"1,500,000.5", 1500000.5}, {"1500", 1500}, {"-1,300.05", -1300.05}, {".5", 0.5}, {"5.", 5},
                  {"00012", 12}, {" 999,999.99 ", 999999.99}};
    for (const auto &leido : leidos)
        EXPECT_DOUBLE_EQ(TextoAImporte(QString::fromUtf8(leido.texto)), leido.importe) << leido.texto;
}

TEST(UtilesImportes, AnAmountOutOfRangeIsAsUnreadableAsAnyOther)
{
    // The bound is tight: -922337203685478.5 lies just beyond 2^63 / 10000, about
    // 922337203685477.58, which is as far as a 64-bit count of ten-thousandths goes. All three
    // functions must refuse, also where the number itself fits a double easily.
    for (const char *texto : {"1e300", "-1e300", "99999999999999999999", "1e19", "999999999999999", "-922337203685478.5"}) {
        EXPECT_THROW(TextoAImporte(texto), ErrorConversion) << texto;
        EXPECT_THROW(FormatearImporte(QString::fromLatin1(texto)), ErrorConversion) << texto;
        EXPECT_THROW(TextoComaAImporte(texto), ErrorConversion) << texto;
    }
    EXPECT_EQ(FormatearImporte("900,000,000,000.5"), "900,000,000,000.50");
}

// A list's amounts are read by a shorter way than the general conversion: the value is the same
// double, to the last bit, whatever the digits and decimals.
TEST(UtilesImportes, APlainDecimalIsReadToTheSameDoubleAsTheGeneralConversion)
{
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937_64 azar(20261216);
    QStringList textos{"0.1", "0.3", "-0.7", "1300.05", "0.0001", "-0", "000000000000001.5", "92233720368547.75",
                       "123456789012345", "1.23456789012345", "4.35", "1.005", "8.675"};
    for (int k = 0; k < 20000; ++k) {
        // At most 15 digits keeps the digits, taken as an integer, exact in a double. There are
        // always fewer decimals than digits, so a digit stands before the point.
        const int digitos = 1 + int(azar() % 15), decimales = int(azar() % digitos);
        // Padding restores the leading zeros that the number lost. With 5 digits and 2 decimals,
        // 42 becomes "00042" and then "000.42".
        QString texto = QString::number(azar() % quint64(std::pow(10.0, digitos))).rightJustified(digitos, u'0');
        if (decimales > 0)
            texto.insert(digitos - decimales, u'.');
        textos << (azar() % 2 ? texto : u'-' + texto);
    }
    for (const QString &texto : std::as_const(textos)) {
        bool ok = false;
        const double general = texto.toDouble(&ok);
        ASSERT_TRUE(ok) << texto.toStdString();
        // A 15-digit text can pass the limit; the right result is then an exception, not a value.
        if (std::fabs(general) > 922337203685477.0) {
            EXPECT_THROW(TextoAImporte(texto), ErrorConversion) << texto.toStdString();
            continue;
        }
        // Comparing bits also tells "-0" from 0, which == would treat as equal.
        EXPECT_EQ(std::bit_cast<quint64>(TextoAImporte(texto)), std::bit_cast<quint64>(general)) << texto.toStdString();
    }
}

TEST(UtilesImportes, FormatearImporteWritesTwoDecimalsWithThousands)
{
    // Halves round away from zero as the decimal is written: 1.005 gives 1.01 although its double
    // lies slightly below. A carry can add a separator (999.995 to 1,000.00), and a negative that
    // rounds to zero loses its sign.
    const struct {
        double importe;
        const char *texto;
    } casos[] = {{1234567.891, "1,234,567.89"}, {1234.5, "1,234.50"}, {0, "0.00"},
                 {999.995, "1,000.00"}, {-1234.5, "-1,234.50"}, {-0.001, "0.00"},
                 {1.005, "1.01"}, {100, "100.00"}, {123456789012.34, "123,456,789,012.34"}};
    for (const auto &caso : casos)
        EXPECT_EQ(FormatearImporte(caso.importe), caso.texto) << caso.importe;
    EXPECT_EQ(FormatearImporte(QString()), "0.00");
    EXPECT_EQ(FormatearImporte(" 1,234.5 "), "1,234.50");
    EXPECT_EQ(FormatearImporte("50%"), "0.50");
    EXPECT_THROW(FormatearImporte("abc"), ErrorConversion);
}

TEST(UtilesImportes, ImporteMonedaKeepsItsSignificantDigits)
{
    EXPECT_EQ(ImporteMoneda(1500.5, 8), "$ 1,500.50");
    // The second argument counts significant digits, not decimals: 123456.789 cut to 5 is 123460,
    // still written with two decimals.
    EXPECT_EQ(ImporteMoneda(123456.789, 5), "$ 123,460.00");
    EXPECT_EQ(ImporteMoneda(std::nan(""), 8), "¡Error!");
}

TEST(UtilesImportes, NumbersIgnoreTheComputersLocale)
{
    const QLocale anterior;
    // This locale swaps the roles of point and comma. The default is shared by the whole process,
    // so it is put back at the end; the checks between are EXPECT, which let the test reach that
    // line.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    EXPECT_EQ(FormatearImporte(1234.5), "1,234.50");
    EXPECT_DOUBLE_EQ(TextoAImporte("1,234.56"), 1234.56);
    QLocale::setDefault(anterior);
}

TEST(UtilesImportes, TextoComaAImporteGivesTenThousandths)
{
    EXPECT_EQ(TextoComaAImporte("5"), 50000);
    EXPECT_EQ(TextoComaAImporte("5,5"), 55000);
    EXPECT_EQ(TextoComaAImporte("1.234,5"), 12345000);
    EXPECT_EQ(TextoComaAImporte("$ 1.234,56"), 12345600);
    // Half a ten-thousandth is dropped, not rounded up.
    EXPECT_EQ(TextoComaAImporte("0,00005"), 0);
    // The percent sign is only removed here: "10%" is 10, or 100000 ten-thousandths, whereas
    // TextoAImporte would divide by 100.
    EXPECT_EQ(TextoComaAImporte("10%"), 100000);
    EXPECT_EQ(TextoComaAImporte(""), 0);
    EXPECT_THROW(TextoComaAImporte("x"), ErrorConversion);
}

TEST(UtilesImportes, ImporteACentavosTruncatesAndPads)
{
    // In doubles 0.29 * 100 falls just below 29, so plain truncation would give 28. Digits past
    // the cents are still cut: 1,234.567 gives 123456.
    EXPECT_EQ(ImporteACentavos("0.29", 4), "0029");
    EXPECT_EQ(ImporteACentavos("12.34", 10), "0000001234");
    EXPECT_EQ(ImporteACentavos("1,234.567", 8), "00123456");
    EXPECT_EQ(ImporteACentavos("", 3), "000");
    EXPECT_EQ(ImporteACentavos("abc", 5), "00000");
    // The width is a minimum, so a longer number is kept whole. Unreadable text gives zeros here
    // instead of an exception.
    EXPECT_EQ(ImporteACentavos("123456", 2), "12345600");
}

TEST(UtilesImportes, DecimalSeparatorDetection)
{
    // With both separators present, the last one is the decimal and the other is removed.
    // Normalizing then writes a point, while inverting writes the opposite of the decimal found,
    // so "1,234.56" becomes "1234,56". A comma on its own is left as it is by both.
    const struct {
        const char *texto;
        const char *normalizado;
        const char *invertido;
    } casos[] = {{"1.234,56", "1234.56", "1234.56"}, {"1,234.56", "1234.56", "1234,56"},
                 {"$ 1.234,56", "1234.56", "1234.56"}, {"1234,5", "1234,5", "1234,5"},
                 {"-", "", ""}, {" 12.50 ", "12.50", "12,50"}, {"-1,5", "-1,5", "-1,5"}};
    for (const auto &caso : casos) {
        EXPECT_EQ(NormalizarDecimal(caso.texto), caso.normalizado) << caso.texto;
        EXPECT_EQ(InvertirDecimal(caso.texto), caso.invertido) << caso.texto;
    }
}
