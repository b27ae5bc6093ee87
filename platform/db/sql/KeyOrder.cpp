/*
 * Builds the ORDER BY and the row conditions of a cursor from one list of columns that ends with
 * the rowid. A column runs downward when its own direction differs from the reading's, and
 * orderBy(), beyond() and splitsBeyond() all rest on that same test, so they must change together.
 * Values stay out of the text as placeholders, listed in the order in which they stand.
 */
#include "platform/db/sql/KeyOrder.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/SpanishCollation.h"

namespace db {

KeyOrder::KeyOrder(const QList<Column> &columns, bool descending)
    : m_columns(columns)
{
    // The empty name marks the rowid. As it is always added, the list is never empty, which the
    // calls to first() and expression(0) rely on.
    m_columns.append(Column{QString(), descending, false});
}

QString KeyOrder::expression(int column) const
{
    const Column &c = m_columns.at(column);
    if (c.name.isEmpty())
        return QStringLiteral("rowid");
    return Database::quoted(c.name) + (c.caseInsensitive ? QStringLiteral(" COLLATE ") + QLatin1String(SpanishCollation::Order) : QString());
}

QString KeyOrder::orderBy(bool backward) const
{
    // Empty values below the others said in so many words: a server's own order puts them above.
    QStringList parts;
    for (int i = 0; i < m_columns.size(); ++i) {
        // Reading backward flips each column: a descending one read backward comes out as ASC
        // NULLS FIRST. The rowid gets no NULLS clause, since it is never empty.
        const bool down = m_columns.at(i).descending != backward;
        const QString empty = m_columns.at(i).name.isEmpty() ? QString() : down ? QStringLiteral(" NULLS LAST") : QStringLiteral(" NULLS FIRST");
        parts << expression(i) + (down ? QStringLiteral(" DESC") : QStringLiteral(" ASC")) + empty;
    }
    return parts.join(QStringLiteral(", "));
}

namespace {

// `expr = value`, an empty value matching only empty ones.
SqlFragment equal(const QString &expr, const QVariant &value)
{
    // "= NULL" is never true in SQL, so an empty value needs IS NULL and binds nothing.
    if (value.isNull())
        return {expr + QStringLiteral(" IS NULL"), {}};
    return {expr + QStringLiteral(" = ?"), {value}};
}

} // namespace

SqlFragment KeyOrder::equalTo(const QVariantList &values) const
{
    SqlFragment all;
    // A key shorter than the columns compares only the leading ones, and values past the last
    // column are ignored.
    for (int i = 0; i < values.size() && i < m_columns.size(); ++i)
        all = all && equal(expression(i), values.at(i));
    return all;
}

bool KeyOrder::splitsBeyond(const QVariantList &values, bool backward) const
{
    return !values.isEmpty() && !values.first().isNull() && m_columns.first().descending != backward;
}

SqlFragment KeyOrder::downTo(const QVariantList &values) const
{
    return {expression(0) + QStringLiteral(" <= ?"), {values.first()}};
}

SqlFragment KeyOrder::emptyLeading() const
{
    return {expression(0) + QStringLiteral(" IS NULL"), {}};
}

SqlFragment KeyOrder::beyond(const QVariantList &values, bool backward, bool inclusive) const
{
    // (c1 after v1) OR (c1 = v1 AND c2 after v2) OR ... [OR all equal]
    QStringList terms;
    // For ascending A and then the rowid, the key (5, 9) read forward gives (A > 5) OR (A = 5 AND
    // rowid > 9), with 5, 5, 9 bound; the leading bound A >= 5 then goes in front with its own 5.
    QVariantList binds;
    SqlFragment equalSoFar;
    const int n = int(qMin(values.size(), m_columns.size()));
    for (int i = 0; i < n; ++i) {
        const QString expr = expression(i);
        const QVariant &v = values.at(i);
        const bool upward = m_columns.at(i).descending == backward; // "after" means greater
        SqlFragment after;
        if (upward)
            after = v.isNull() ? SqlFragment{expr + QStringLiteral(" IS NOT NULL"), {}}
                               : SqlFragment{expr + QStringLiteral(" > ?"), {v}};
        else if (!v.isNull())
            after = {QLatin1Char('(') + expr + QStringLiteral(" < ? OR ") + expr + QStringLiteral(" IS NULL)"), {v}};
        // Going downward from an empty value, nothing sorts lower, so this column adds no term,
        // yet it still joins the equal part for the columns after it.
        if (!after.isEmpty()) {
            const SqlFragment term = equalSoFar && after;
            terms << QLatin1Char('(') + term.sql + QLatin1Char(')');
            binds += term.values;
        }
        equalSoFar = equalSoFar && equal(expr, v);
    }
    if (inclusive && !equalSoFar.isEmpty()) {
        terms << QLatin1Char('(') + equalSoFar.sql + QLatin1Char(')');
        binds += equalSoFar.values;
    }
    // No term means that no row can follow, as with a lone empty value read downward without its
    // equals. An empty condition would select every row instead.
    if (terms.isEmpty())
        return {QStringLiteral("1 = 0"), {}};
    SqlFragment result{terms.join(QStringLiteral(" OR ")), binds};
    // A leading bound the database can seek its index to, so reading starts at the key.
    if (n > 0 && !values.first().isNull() && m_columns.first().descending == backward)
        result = SqlFragment{expression(0) + QStringLiteral(" >= ?"), {values.first()}} && result;
    return result;
}

} // namespace db
