#pragma once

#include "platform/db/sql/FilterExpression.h"

namespace db {

// One value of a comparison as it was written in the filter text.
struct FilterOperand {
    enum class Kind { Field, Text, Number, Boolean };
    Kind kind = Kind::Field;
    QString text;     // field name, text without quotes, number as written ("-12.50"), "1"/"0"
    int position = 0; // offset in the filter text, for messages
};

enum class FilterCompare { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual };

// A node of the parsed filter. And/Or have both children, Not only `left`; Compare holds two
// operands; BareField holds the logical field in `lhs`.
struct FilterExpression::Node {
    enum class Kind { And, Or, Not, Compare, BareField };
    Kind kind = Kind::Compare;
    std::shared_ptr<const Node> left;
    std::shared_ptr<const Node> right;
    FilterOperand lhs;
    FilterOperand rhs;
    FilterCompare op = FilterCompare::Equal;
};

} // namespace db
