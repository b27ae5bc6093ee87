/*
 * Checks how a typed amount is read and how a refusal is worded. readAmountText sorts a text into
 * an amount, an amount typed with a decimal comma, or no amount; amountOfText gives its value, and
 * decimalCommaMessage suggests the same digits with a point. amountTextRefusal joins these
 * judgements with a limit on decimals and returns an empty text when the amount is accepted.
 */
#include "platform/db/storage/AmountText.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *text) { return QString::fromUtf8(text); };

// Texts a clerk types, each read as the amount typed or refused, never read as another amount.
TEST(AmountText, ATypedTextIsTheAmountTypedOrRefused)
{
    constexpr auto Refused = db::AmountReading::NotAnAmount;
    constexpr auto Comma = db::AmountReading::DecimalComma;
    constexpr auto Amount = db::AmountReading::Amount;
    // A comma counts as a thousands separator only where the groups fit: 1,000 is a thousand, but
    // 0,500 cannot be a group after a lone zero and is taken for a decimal comma. 1,5000 fits
    // neither reading and is refused.
    const struct {
        const char *text;
        db::AmountReading reading;
        double value;         // for an Amount
        const char *withPoint; // for a DecimalComma: the amount the message suggests
    } cases[] = {
        {"0,5", Comma, 0, "0.5"},
        {"0,50", Comma, 0, "0.50"},
        {"0,500", Comma, 0, "0.500"},
        {"0,215", Comma, 0, "0.215"},
        {"-0,25", Comma, 0, "-0.25"},
        {"12,5", Comma, 0, "12.5"},
        {"10,00", Comma, 0, "10.00"},
        {"1500,50", Comma, 0, "1500.50"},
        {"1.234,56", Refused, 0, nullptr},
        {"2o000", Refused, 0, nullptr},
        {"1,5000", Refused, 0, nullptr},
        {"00,500", Refused, 0, nullptr},
        {"1e3", Refused, 0, nullptr},
        {"inf", Refused, 0, nullptr},
        {"-", Refused, 0, nullptr},
        {"1,234.56", Amount, 1234.56, nullptr},
        {"1,000", Amount, 1000, nullptr},
        {"1,500,000.5", Amount, 1500000.5, nullptr},
        {"0.5", Amount, 0.5, nullptr},
        {"-3", Amount, -3, nullptr},
        {" 1500 ", Amount, 1500, nullptr},
        {"", Amount, 0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(db::readAmountText(q(c.text)), c.reading);
        // Checked for refused texts too, which give 0 just as an empty text does, so the value
        // alone does not tell a refusal from a zero.
        EXPECT_DOUBLE_EQ(db::amountOfText(q(c.text)), c.value);
        if (c.withPoint) {
            EXPECT_EQ(db::decimalCommaMessage(q(c.text)),
                      q("'%1': el separador decimal es el punto (%2).").arg(q(c.text), q(c.withPoint)));
        }
    }
}

TEST(AmountText, ARefusalNamesTheTextAndWhatIsExpected)
{
    // A limit of 0 asks for a whole number and -1 sets no limit. Decimals are counted as typed,
    // trailing zeros included: 12.340 has three and is refused, and so is 1.000, which would
    // otherwise pass as 1 where a thousand may have been meant.
    const struct {
        const char *text;
        int decimals;
        const char *refusal;
    } cases[] = {
        {"1oo", 2, "'1oo' no es un valor numérico válido."},
        {"0,500", 2, "'0,500': el separador decimal es el punto (0.500)."},
        {"12.345", 2, "'12.345': un importe lleva como máximo 2 decimales."},
        {"0.005", 2, "'0.005': un importe lleva como máximo 2 decimales."},
        {"12.340", 2, "'12.340': un importe lleva como máximo 2 decimales."},
        {"150.000", 2, "'150.000': un importe lleva como máximo 2 decimales."},
        {"12.500", 2, "'12.500': un importe lleva como máximo 2 decimales."},
        {"1.000", 2, "'1.000': un importe lleva como máximo 2 decimales."},
        {"12.50", 2, ""},
        {"1,234.56", 2, ""},
        {"12.5", 0, "'12.5' no es un número entero."},
        {"12.00", 0, "'12.00' no es un número entero."},
        {"12", 0, ""},
        {"1,000", 0, ""},
        {"0.123456", -1, ""},
        // A number of another count of decimals (a coefficient of six) is no amount.
        {"0.1234567", 6, "'0.1234567': el valor lleva como máximo 6 decimales."},
        {"0.25", 1, "'0.25': el valor lleva como máximo 1 decimal."},
        {"0.123456", 6, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(db::amountTextRefusal(q(c.text), c.decimals), q(c.refusal)) << c.text << " " << c.decimals;
}

} // namespace
