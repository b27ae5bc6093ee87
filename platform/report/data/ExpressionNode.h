#pragma once

#include "platform/report/data/Expression.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace report {

// The parsed form of an expression; private to the expression code.
struct Expression::Node {
    enum class Op {
        Literal, Field, PageNumber, Date, Time,
        Negate, Not, Add, Subtract, Multiply, Divide,
        Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, And, Or,
        If, Sum, Count,
    };
    Op op = Op::Literal;
    QVariant literal;
    QString table;
    QString field;
    int slot = -1;     // aggregates: index of the running total
    int position = -1; // fields: where the reference starts in the expression text
    std::vector<std::shared_ptr<const Node>> args;
};

// Parses `text` into a tree; `slotCount` counts the aggregates met. Returns nullptr and fills
// `error` on failure.
std::shared_ptr<const Expression::Node> parseExpression(const QString &text, int &slotCount,
                                                        ExpressionError &error);

} // namespace report
