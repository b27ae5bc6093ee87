#include "platform/db/RowReader.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/Statement.h"

namespace db {

RowReader::RowReader(Database *database, const QString &table, const QStringList &columns, int width)
    : m_database(database)
    , m_table(table)
    , m_columnCount(int(columns.size()))
    , m_selectHead(QStringLiteral("SELECT rowid, %1 FROM %2").arg(Database::quotedList(columns), Database::quoted(table)))
    , m_width(width)
{
}

void RowReader::setOrder(const KeyOrder &order, const QList<int> &keyFields)
{
    m_order = order;
    m_keyFields = keyFields;
}

void RowReader::setView(const SqlFragment &view)
{
    m_view = view;
}

QVariantList RowReader::keyOf(const Record &record) const
{
    QVariantList key;
    for (int index : m_keyFields)
        key << record.values.value(index);
    key << QVariant(record.rowId);
    return key;
}

void RowReader::fail(const Error &failure, Error *error) const
{
    m_missedHeldTable = m_missedHeldTable || failure.kind == ErrorKind::TableHeld;
    if (error)
        *error = failure;
}

QString RowReader::withWhere(const QString &head, const SqlFragment &where)
{
    return where.isEmpty() ? head : head + QStringLiteral(" WHERE ") + where.sql;
}

Record RowReader::recordOf(const Statement &statement) const
{
    Record record;
    record.rowId = statement.value(0).toLongLong();
    record.values.resize(m_width);
    statement.values(1, m_columnCount, record.values.data());
    return record;
}

bool RowReader::select(const SqlFragment &extra, bool backward, int limit, int offset, QList<Record> *rows,
                       Error *error) const
{
    if (m_database->injectedFailure(Database::FailurePoint::TableRead, error))
        return false;
    const SqlFragment where = m_view && extra;
    Statement statement(*m_database, withWhere(m_selectHead, where) + QStringLiteral(" ORDER BY ") + m_order.orderBy(backward)
                                         + QStringLiteral(" LIMIT ? OFFSET ?"));
    if (!statement.bind(where.values + QVariantList{limit, qMax(offset, 0)})) {
        fail(statement.error(), error);
        return false;
    }
    rows->clear();
    // Room for a cursor's window at once; a caller asking for more grows the list as rows come.
    rows->reserve(qMin(limit, 256));
    while (statement.next())
        rows->append(recordOf(statement));
    if (statement.error().isError()) {
        fail(statement.error(), error);
        return false;
    }
    if (backward)
        std::reverse(rows->begin(), rows->end());
    return true;
}

bool RowReader::selectBeyond(const Record *anchor, bool backward, bool inclusive, int limit, QList<Record> *rows,
                             Error *error) const
{
    if (!anchor)
        return select({}, backward, limit, 0, rows, error);
    const QVariantList key = keyOf(*anchor);
    const SqlFragment extra = m_order.beyond(key, backward, inclusive);
    if (!m_order.splitsBeyond(key, backward))
        return select(extra, backward, limit, 0, rows, error);
    // Down to the key first, with the bound the index seeks to; then the empty keys below it.
    if (!select(m_order.downTo(key) && extra, backward, limit, 0, rows, error))
        return false;
    if (rows->size() >= limit || !m_order.leadingCanBeEmpty())
        return true;
    QList<Record> empty;
    if (!select(m_order.emptyLeading() && extra, backward, limit - int(rows->size()), 0, &empty, error))
        return false;
    // Rows come back in the cursor's order, where the empty keys of a read backwards come first.
    *rows = backward ? empty + *rows : *rows + empty;
    return true;
}

bool RowReader::selectAt(const Record &anchor, bool backward, int distance, QList<Record> *rows, Error *error) const
{
    const QVariantList key = keyOf(anchor);
    const SqlFragment extra = m_order.beyond(key, backward, false);
    if (!m_order.splitsBeyond(key, backward))
        return select(extra, backward, 1, distance - 1, rows, error);
    if (!select(m_order.downTo(key) && extra, backward, 1, distance - 1, rows, error))
        return false;
    if (!rows->isEmpty() || !m_order.leadingCanBeEmpty())
        return true;
    const int filled = count(m_order.downTo(key) && extra, error);
    return filled >= 0 && select(m_order.emptyLeading() && extra, backward, 1, distance - 1 - filled, rows, error);
}

int RowReader::countBeyond(const Record &anchor, bool backward, Error *error) const
{
    const QVariantList key = keyOf(anchor);
    const SqlFragment extra = m_order.beyond(key, backward, false);
    if (!m_order.splitsBeyond(key, backward))
        return count(extra, error);
    const int filled = count(m_order.downTo(key) && extra, error);
    const int empty = filled < 0 || !m_order.leadingCanBeEmpty() ? 0 : count(m_order.emptyLeading() && extra, error);
    return filled < 0 || empty < 0 ? -1 : filled + empty;
}

int RowReader::count(const SqlFragment &extra, Error *error) const
{
    const SqlFragment where = m_view && extra;
    Error failure;
    const std::optional<QVariant> n = m_database->scalar(
        withWhere(QStringLiteral("SELECT count(*) FROM %1").arg(Database::quoted(m_table)), where), where.values, &failure);
    if (!n)
        fail(failure, error);
    return n ? int(n->toLongLong()) : -1;
}

std::optional<Record> RowReader::fetch(qint64 rowId, bool inView, Error *error) const
{
    const SqlFragment byId{QStringLiteral("rowid = ?"), {rowId}};
    const SqlFragment where = inView ? (m_view && byId) : byId;
    Statement statement(*m_database, withWhere(m_selectHead, where));
    if (!statement.bind(where.values)) {
        fail(statement.error(), error);
        return std::nullopt;
    }
    if (!statement.next()) {
        if (statement.error().isError())
            fail(statement.error(), error);
        return std::nullopt;
    }
    return recordOf(statement);
}

} // namespace db
