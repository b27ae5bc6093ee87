#pragma once

#include "platform/db/sql/FilterNode.h"

namespace db {

// Renders a parsed filter for one table: fields become quoted identifiers in the table's own
// spelling and every value becomes a bound parameter converted to its field's storage form.
class FilterSqlWriter
{
public:
    explicit FilterSqlWriter(const TableLayout &layout);

    std::optional<FilterExpression::SqlCondition> write(const FilterExpression::Node &root, Error *error);

private:
    QString node(const FilterExpression::Node &n);
    QString comparison(const FilterExpression::Node &n);
    QString side(const FilterOperand &operand, const FieldDef *other);
    const FieldDef *field(const FilterOperand &operand);
    bool convert(const FilterOperand &literal, const FieldDef *field, QVariant *value);
    void fail(ErrorKind kind, int position, const QString &message);

    const TableLayout &m_layout;
    FilterExpression::SqlCondition m_result;
    Error m_error;
};

} // namespace db
