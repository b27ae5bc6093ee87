#include "platform/db/RecordWriter.h"

#include "platform/db/storage/Connection.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/LayoutStore.h"
#include "platform/db/storage/SqliteError.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/sql/HighestStored.h"

namespace db {

RecordWriter::RecordWriter(Database *database, const QString &table, const QList<FieldDef> &fields)
    : m_database(database)
    , m_table(table)
    , m_fields(fields)
{
    QStringList columns;
    for (const FieldDef &f : std::as_const(m_fields))
        columns << f.name;
    m_insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(Database::quoted(m_table), Database::quotedList(columns),
                           QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    // IS compares empty values too; the values bound are the ones read, so they match exactly.
    QStringList same{QStringLiteral("rowid = ?")};
    for (const QString &column : std::as_const(columns))
        same << Database::quoted(column) + QStringLiteral(" IS ?");
    m_unchangedSql = same.join(QStringLiteral(" AND "));
    m_countHoldingSql = QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(Database::quoted(m_table), m_unchangedSql);
}

bool RecordWriter::run(const QString &sql, const QVariantList &values, Error *error, int *changed,
                       const std::optional<WrittenRowQuery> &answerMayWait) const
{
    Statement statement(*m_database, sql);
    statement.setWrittenTable(m_table);
    const bool bound = statement.isValid() && statement.bind(values);
    if (bound && answerMayWait)
        statement.setAnswerMayWait(*answerMayWait);
    if (bound && statement.exec()) {
        if (changed)
            *changed = statement.changedRows();
        return true;
    }
    *error = statement.error();
    return false;
}

SqlFragment RecordWriter::unchanged(const Record &original) const
{
    return {m_unchangedSql, QVariantList{QVariant(original.rowId)} + original.values.mid(0, m_fields.size())};
}

Error RecordWriter::missedRow(qint64 rowId) const
{
    const std::optional<QVariant> exists = m_database->scalar(
        QStringLiteral("SELECT count(*) FROM %1 WHERE rowid = ?").arg(Database::quoted(m_table)), {QVariant(rowId)});
    return exists && exists->toLongLong() > 0 ? changedRowError() : deletedRowError();
}

Record RecordWriter::written(const Record &record, const QSet<int> &changed, const Record &original) const
{
    Record row = original;
    for (int i : changed)
        row.values[i] = record.values.at(i);
    return row;
}

bool RecordWriter::holds(const Record &record) const
{
    const std::optional<QVariant> rows = m_database->scalar(m_countHoldingSql, unchanged(record).values);
    return rows && rows->toLongLong() > 0;
}

void RecordWriter::inspectTable()
{
    m_inspected = true;
    Error unreadable;
    const QList<LayoutStore::Column> columns = LayoutStore::columns(*m_database, m_table, &unreadable);
    Connection &engine = Statement::engine(*m_database);
    bool asGiven = !engine.hasTriggers(m_table) && !unreadable.isError();
    int keyColumns = 0;
    QString integerKey;
    for (const LayoutStore::Column &column : columns) {
        if (column.hasDefault)
            asGiven = false; // a default fills what the row left empty
        if (column.keyPosition > 0) {
            ++keyColumns;
            if (column.declaredType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                integerKey = column.name;
        }
        const auto field = std::find_if(m_fields.cbegin(), m_fields.cend(), [&](const FieldDef &f) {
            return f.name.compare(column.name, Qt::CaseInsensitive) == 0;
        });
        // Declared as the engine keeps the field's kind (the server keeps every text in one type).
        if (field != m_fields.cend()
            && engine.columnType(column.declaredType).compare(engine.columnType(FieldCodec::sqlType(*field)), Qt::CaseInsensitive) != 0)
            asGiven = false;
    }
    m_asGiven = asGiven;
    // A single INTEGER key column is the rowid itself: SQLite numbers it when it is left empty.
    for (int i = 0; keyColumns == 1 && i < m_fields.size(); ++i)
        if (m_fields.at(i).name.compare(integerKey, Qt::CaseInsensitive) == 0)
            m_rowIdField = i;
}

bool RecordWriter::insert(Record *record, qint64 *rowId, bool failureMayWait, Error *error)
{
    if (!m_inspected)
        inspectTable();
    for (int i = 0; i < m_fields.size(); ++i) {
        const FieldDef &f = m_fields.at(i);
        if (f.type == FieldType::AutoInc && record->values.at(i).isNull()) {
            const std::optional<QVariant> highest = highestStored(*m_database, TableLayout{m_table, m_fields, {}, {}}, f.name, {}, error);
            if (!highest)
                return false;
            record->values[i] = QVariant(highest->toLongLong() + 1);
        }
    }
    if (!run(m_insertSql, record->values.mid(0, m_fields.size()), error, nullptr,
             failureMayWait ? std::optional<WrittenRowQuery>(WrittenRowQuery{}) : std::nullopt))
        return false;
    *rowId = m_database->lastInsertRowId();
    if (m_rowIdField >= 0 && record->values.at(m_rowIdField).isNull())
        record->values[m_rowIdField] = QVariant(*rowId);
    return true;
}

bool RecordWriter::update(const Record &record, const QSet<int> &changed, const Record &original, Error *error)
{
    if (!m_inspected)
        inspectTable();
    QStringList sets;
    QVariantList values;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!changed.contains(i))
            continue;
        sets << Database::quoted(m_fields.at(i).name) + QStringLiteral(" = ?");
        values << record.values.at(i);
    }
    if (sets.isEmpty())
        return true;
    const SqlFragment same = unchanged(original);
    // A post alone whose update is its only write: the update may go with the commit. Should the
    // commit's answer be lost, the row as written tells whether it is stored, so the row must be
    // stored as given (no trigger or default changes it).
    std::optional<WrittenRowQuery> mayWait;
    if (m_asGiven && m_database->loneUnitHasNotWritten())
        mayWait = WrittenRowQuery{m_countHoldingSql, unchanged(written(record, changed, original)).values};
    int updated = 0;
    if (!run(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(Database::quoted(m_table), sets.join(QStringLiteral(", ")), same.sql),
             values + same.values, error, &updated, mayWait))
        return false;
    if (updated == 0) {
        *error = missedRow(original.rowId);
        return false;
    }
    return true;
}

bool RecordWriter::remove(const Record &original, Error *error) const
{
    const SqlFragment same = unchanged(original);
    int removed = 0;
    if (!run(QStringLiteral("DELETE FROM %1 WHERE %2").arg(Database::quoted(m_table), same.sql), same.values, error, &removed))
        return false;
    if (removed == 0) {
        *error = missedRow(original.rowId);
        return false;
    }
    return true;
}

} // namespace db
