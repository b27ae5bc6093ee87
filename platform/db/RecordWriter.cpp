#include "platform/db/RecordWriter.h"

#include "platform/db/Database.h"
#include "platform/db/FieldCodec.h"
#include "platform/db/SqliteError.h"
#include "platform/db/Statement.h"

namespace db {

RecordWriter::RecordWriter(Database *database, const QString &table, const QList<FieldDef> &fields)
    : m_database(database)
    , m_table(table)
    , m_fields(fields)
{
    QStringList columns;
    QStringList marks;
    for (const FieldDef &f : std::as_const(m_fields)) {
        columns << Database::quoted(f.name);
        marks << QStringLiteral("?");
    }
    m_insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(Database::quoted(m_table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    inspectTable();
}

void RecordWriter::inspectTable()
{
    const std::optional<QVariant> triggers = m_database->scalar(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ?"), {m_table});
    bool asGiven = triggers && triggers->toLongLong() == 0;
    Statement columns(*m_database, QStringLiteral("PRAGMA table_info(%1)").arg(Database::quoted(m_table)));
    int keyColumns = 0;
    QString integerKey;
    while (columns.next()) {
        const QString name = columns.value(1).toString();
        const QString declared = columns.value(2).toString();
        if (!columns.value(4).isNull())
            asGiven = false; // a default fills what the row left empty
        if (columns.value(5).toInt() > 0) {
            ++keyColumns;
            if (declared.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                integerKey = name;
        }
        const auto field = std::find_if(m_fields.cbegin(), m_fields.cend(), [&](const FieldDef &f) {
            return f.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (field != m_fields.cend() && declared.compare(FieldCodec::sqlType(*field), Qt::CaseInsensitive) != 0)
            asGiven = false;
    }
    m_asGiven = asGiven && !columns.error().isError();
    // A single INTEGER key column is the rowid itself: SQLite numbers it when it is left empty.
    for (int i = 0; keyColumns == 1 && i < m_fields.size(); ++i)
        if (m_fields.at(i).name.compare(integerKey, Qt::CaseInsensitive) == 0)
            m_rowIdField = i;
}

bool RecordWriter::insert(Record *record, qint64 *rowId, Error *error) const
{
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
        *error = makeError(ErrorKind::InvalidOperation, QStringLiteral("El registro fue eliminado por otro usuario."));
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
