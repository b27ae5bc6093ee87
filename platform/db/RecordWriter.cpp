#include "platform/db/RecordWriter.h"

#include "platform/db/Database.h"
#include "platform/db/FieldCodec.h"
#include "platform/db/LayoutStore.h"
#include "platform/db/SqliteError.h"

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
}

void RecordWriter::inspectTable()
{
    m_inspected = true;
    const std::optional<QVariant> triggers = m_database->scalar(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ?"), {m_table});
    Error unreadable;
    const QList<LayoutStore::Column> columns = LayoutStore::columns(*m_database, m_table, &unreadable);
    bool asGiven = triggers && triggers->toLongLong() == 0 && !unreadable.isError();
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
        if (field != m_fields.cend() && column.declaredType.compare(FieldCodec::sqlType(*field), Qt::CaseInsensitive) != 0)
            asGiven = false;
    }
    m_asGiven = asGiven;
    // A single INTEGER key column is the rowid itself: SQLite numbers it when it is left empty.
    for (int i = 0; keyColumns == 1 && i < m_fields.size(); ++i)
        if (m_fields.at(i).name.compare(integerKey, Qt::CaseInsensitive) == 0)
            m_rowIdField = i;
}

bool RecordWriter::insert(Record *record, qint64 *rowId, Error *error)
{
    if (!m_inspected)
        inspectTable();
    for (int i = 0; i < m_fields.size(); ++i) {
        const FieldDef &f = m_fields.at(i);
        if (f.type == FieldType::AutoInc && record->values.at(i).isNull()) {
            const std::optional<QVariant> highest = m_database->scalar(
                QStringLiteral("SELECT MAX(%1) FROM %2").arg(Database::quoted(f.name), Database::quoted(m_table)), {}, error);
            if (!highest)
                return false;
            record->values[i] = QVariant(highest->toLongLong() + 1);
        }
    }
    if (!m_database->execute(m_insertSql, record->values.mid(0, m_fields.size()), error))
        return false;
    *rowId = m_database->lastInsertRowId();
    if (m_rowIdField >= 0 && record->values.at(m_rowIdField).isNull())
        record->values[m_rowIdField] = QVariant(*rowId);
    return true;
}

bool RecordWriter::update(const Record &record, const QSet<int> &changed, Error *error) const
{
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
    int updated = 0;
    if (!m_database->execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                 .arg(Database::quoted(m_table), sets.join(QStringLiteral(", "))),
                             values << QVariant(record.rowId), error, &updated))
        return false;
    if (updated == 0) {
        *error = deletedRowError();
        return false;
    }
    return true;
}

bool RecordWriter::remove(qint64 rowId, Error *error) const
{
    return m_database->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Database::quoted(m_table)),
                               {QVariant(rowId)}, error);
}

} // namespace db
