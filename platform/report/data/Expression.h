#pragma once

#include "platform/report/data/ExpressionContext.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace report {

// A field an expression reads: `table` is empty for the band's own table.
struct FieldReference {
    QString table;
    QString field;
    int position = 0; // character offset in the expression text
};

struct ExpressionError {
    QString message;
    int position = -1; // character offset in the expression text
};

// A compiled report expression: field references ([F], [Table.F], or bare F and Table.F),
// numbers, 'texts', + - * /, comparisons (= <> < <= > >=), AND, OR, NOT, IF(c, a, b), TRUE,
// FALSE, PAGENUMBER, DATE, TIME, and the aggregates SUM(x) and COUNT. An aggregate adds up the
// rows handed to accumulate() since the last reset(); each copy keeps its own totals.
class Expression
{
public:
    Expression();
    ~Expression();
    Expression(const Expression &);
    Expression &operator=(const Expression &);

    // Compiles `text`; on failure returns an invalid expression and fills `error`.
    static Expression parse(const QString &text, ExpressionError *error = nullptr);

    bool isValid() const;
    bool hasAggregates() const;
    // The fields the expression reads, in the order they are written.
    std::vector<FieldReference> fields() const;
    QVariant evaluate(const ExpressionContext &context) const;
    void accumulate(const ExpressionContext &context);
    void reset();

    struct Node;

private:
    std::shared_ptr<const Node> m_root;
    std::vector<double> m_totals; // one per aggregate, indexed by the node's slot
};

} // namespace report
