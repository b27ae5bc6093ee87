/*
 * Parses a filter text into a tree and renders that tree for a given layout; a blank text has no
 * tree and gives an empty condition.
 */
#include "platform/db/sql/FilterExpression.h"

#include "platform/db/sql/FilterParser.h"
#include "platform/db/sql/FilterSqlWriter.h"

namespace db {

std::optional<FilterExpression> FilterExpression::parse(const QString &text, Error *error)
{
    FilterExpression expression;
    if (text.trimmed().isEmpty())
        return expression;
    expression.m_root = FilterParser(text).parse(error);
    if (!expression.m_root)
        return std::nullopt;
    return expression;
}

std::optional<FilterExpression::SqlCondition> FilterExpression::toSql(const TableLayout &layout, Error *error) const
{
    if (!m_root)
        return SqlCondition{};
    // Each call needs its own writer, which gathers values and errors in members.
    return FilterSqlWriter(layout).write(*m_root, error);
}

} // namespace db
