/*
 * Parses report expressions, evaluates them against a small in-memory set of fields and compares
 * the printed text, then checks aggregates, error positions and value formatting. Most expected
 * values pass through both evaluate() and formatValue(), so a change in either can break the same
 * case. Aggregates need accumulate() once per row before evaluate(), and reset() before a new
 * total.
 */
#include "platform/report/data/Expression.h"
#include "platform/report/data/ValueFormat.h"

#include <QDate>
#include <QHash>
#include <gtest/gtest.h>

using namespace report;

namespace {

// Stands in for the current row of a report: tests change `values` between calls to move to
// another row.
class Fields : public ExpressionContext
{
public:
    QHash<QString, QVariant> values; // "TABLE.FIELD" or "FIELD", upper case
    int page = 3;

    std::optional<QVariant> field(const QString &table, const QString &name) const override
    {
        // The key is put in upper case here, so [Liquidacion.COEF1] finds "LIQUIDACION.COEF1";
        // keys stored in `values` must already be upper case. An unknown name gives nullopt, not
        // an empty value.
        const QString key = (table.isEmpty() ? QString() : table + u'.') + name;
        const auto it = values.constFind(key.toUpper());
        return it == values.constEnd() ? std::nullopt : std::optional<QVariant>(*it);
    }
    int pageNumber() const override { return page; }
};

QString eval(const QString &text, const Fields &fields)
{
    // A text that fails to parse is reported with the parser's message, which tells it apart from
    // a wrong result.
    ExpressionError error;
    const Expression e = Expression::parse(text, &error);
    EXPECT_TRUE(e.isValid()) << qPrintable(text) << ": " << qPrintable(error.message);
    return formatValue(e.evaluate(fields));
}

} // namespace

TEST(Expression, EvaluatesFieldsOperatorsAndFunctions)
{
    Fields f;
    f.values = {{QStringLiteral("SALDO"), 10.5}, {QStringLiteral("NOMBRE"), QStringLiteral("Peña")},
                {QStringLiteral("LIQUIDACION.COEF1"), 0.25}, {QStringLiteral("LEGALES"), true},
                {QStringLiteral("VENCE"), QDate(2026, 3, 10)}};
    // Rules worth keeping: dividing by zero gives 0, an unknown field counts as 0 in a sum, a
    // doubled quote inside a text is one quote, and brackets around a field name are optional. In
    // the second IF, 10.5 >= 11 is false and NOT LEGALES is false, so the result is 2.
    const QList<std::pair<QString, QString>> cases{
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"-[SALDO] / 2", "-5.25"},
        {"[SALDO] / 0", "0"},
        {"[Liquidacion.COEF1] * 100", "25"},
        {"Liquidacion.COEF1 * 4", "1"},
        {"'Sr. ' + [NOMBRE]", "Sr. Peña"},
        {"'Saldo: ' + SALDO", "Saldo: 10.5"},
        {"'It''s'", "It's"},
        {"IF([SALDO] > 10, 'deuda', 'al día')", "deuda"},
        {"IF(SALDO >= 11 or NOT LEGALES, 1, 2)", "2"},
        {"[SALDO] <> 10.5", "False"},
        {"NOMBRE = 'Peña' and SALDO < 20", "True"},
        {"[VENCE]", "10/03/2026"},
        {"'Pág. ' + PAGENUMBER", "Pág. 3"},
        {"[NOEXISTE] + 1", "1"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(eval(text, f), expected) << qPrintable(text);
}

TEST(Expression, AggregatesAddRowsUntilReset)
{
    Fields f;
    Expression total = Expression::parse(QStringLiteral("SUM([SALDO]) + COUNT * 1000"));
    ASSERT_TRUE(total.hasAggregates());
    for (double saldo : {1.5, 2.0, -0.5}) {
        f.values[QStringLiteral("SALDO")] = saldo;
        total.accumulate(f);
    }
    // The sum is 1.5 + 2.0 - 0.5 = 3 and the count is 3, so 3 + 3 * 1000 = 3003.
    EXPECT_DOUBLE_EQ(total.evaluate(f).toDouble(), 3003.0);
    Expression copy = total; // a copy keeps its own totals
    total.reset();
    // The field still holds -0.5 here; a total reads only what accumulate() added, so it is 0.
    EXPECT_DOUBLE_EQ(total.evaluate(f).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(copy.evaluate(f).toDouble(), 3003.0);
}

TEST(Expression, ReportsWhereTextCannotBeRead)
{
    // Positions count characters from 0. Missing operands, closing parentheses and closing quotes
    // are reported at the end of the text, an unclosed bracket at the bracket itself, a wrong
    // argument count at the function's name and a nested aggregate at the inner SUM.
    const QList<std::pair<QString, int>> cases{
        {"1 +", 3}, {"(1 + 2", 6}, {"'abierto", 8}, {"[SALDO", 0}, {"IF(1, 2)", 0},
        {"SUM(SUM([A]))", 4}, {"1 2", 2}, {"", 0}, {"3 # 4", 2},
    };
    for (const auto &[text, position] : cases) {
        ExpressionError error;
        EXPECT_FALSE(Expression::parse(text, &error).isValid()) << qPrintable(text);
        EXPECT_FALSE(error.message.isEmpty());
        EXPECT_EQ(error.position, position) << qPrintable(text);
    }
}

TEST(ValueFormat, EachTypePrintsInTheTablesNotation)
{
    // Without a mask a number prints in plain digits, never as 1e+06, and a null value prints as
    // empty text even with a mask.
    const QList<std::tuple<QVariant, QString, QString>> cases{
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {345, "00000000", "00000345"},
        {qint64(1234567890123), "", "1234567890123"},
        {12.5, "", "12.5"},
        {1e6, "", "1000000"},
        {QDate(2026, 3, 9), "#0.00", "09/03/2026"}, // a mask is for numbers only
        {true, "", "True"},
        {QStringLiteral("Peña"), "#0.00", "Peña"},
        {QVariant(), "#0.00", ""},
    };
    for (const auto &[value, mask, expected] : cases)
        EXPECT_EQ(formatValue(value, mask), expected) << qPrintable(value.toString()) << " " << qPrintable(mask);
}
