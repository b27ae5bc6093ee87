/*
 * Builds the PostgreSQL statements that leave a random token inside a writing transaction, and
 * holds the two tokens bound to them. The order is renew(), then writeSql() or updateWriting()
 * with its matching values, then stored() once the commit is known.
 */
#include "platform/db/storage/CommitToken.h"

#include <QUuid>

namespace db {

QByteArray CommitToken::createSql()
{
    return QByteArrayLiteral("CREATE TABLE IF NOT EXISTS ") + Table
        + " (token TEXT PRIMARY KEY, made TIMESTAMPTZ NOT NULL DEFAULT now())";
}

QByteArray CommitToken::removeLeftoversSql()
{
    return QByteArrayLiteral("DELETE FROM ") + Table + " WHERE made < now() - interval '1 day'";
}

QByteArray CommitToken::presenceSql()
{
    return QByteArrayLiteral("SELECT count(*) FROM ") + Table + " WHERE token = $1";
}

void CommitToken::renew()
{
    m_current = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

const QByteArray &CommitToken::current() const
{
    return m_current;
}

void CommitToken::stored()
{
    // Without this call m_stored keeps the older token, so the next write leaves the row of an
    // unsettled commit in place.
    m_stored = m_current;
}

QByteArray CommitToken::writeSql() const
{
    return QByteArrayLiteral("WITH gone AS (DELETE FROM ") + Table + " WHERE token = $2) INSERT INTO " + Table
        + " (token) VALUES ($1)";
}

QVariantList CommitToken::writeValues() const
{
    return {QString::fromLatin1(m_current), QString::fromLatin1(m_stored)};
}

QByteArray CommitToken::updateWriting(const QByteArray &update, int valueCount)
{
    // An update with 3 values gets $4 and $5, the order in which updateValues() appends the
    // tokens.
    const QByteArray token = '$' + QByteArray::number(valueCount + 1);
    const QByteArray previous = '$' + QByteArray::number(valueCount + 2);
    // With 0 or 2 rows changed the CASE yields null, which the primary key refuses.
    return "WITH written AS (" + update + " RETURNING 1), gone AS (DELETE FROM " + Table + " WHERE token = " + previous
        + "::text) INSERT INTO " + Table + " (token) SELECT CASE count(*) WHEN 1 THEN " + token + "::text END FROM written";
}

QVariantList CommitToken::updateValues(const QVariantList &values) const
{
    return values + writeValues();
}

} // namespace db
