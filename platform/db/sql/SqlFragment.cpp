/*
 * Joins two conditions with AND, each in parentheses so that an OR inside stays together, values
 * in text order.
 */
#include "platform/db/sql/SqlFragment.h"

namespace db {

SqlFragment SqlFragment::operator&&(const SqlFragment &other) const
{
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    return {QLatin1Char('(') + sql + QStringLiteral(") AND (") + other.sql + QLatin1Char(')'), values + other.values};
}

} // namespace db
