#include "platform/db/RecordWriter.h"

#include "platform/db/Database.h"
#include "platform/db/SqliteError.h"

namespace db {

RecordWriter::RecordWriter(Database *database, const QString &table, const QList<FieldDef> &fields)
    : m_database(database)
    , m_table(table)
    , m_fields(fields)
{
}

bool RecordWriter::insert(Record *record, qint64 *rowId, Error *error) const
{
    QStringList columns;
    QStringList marks;
    for (int i = 0; i < m_fields.size(); ++i) {
        const FieldDef &f = m_fields.at(i);
        if (f.type == FieldType::AutoInc && record->values.at(i).isNull()) {
            const std::optional<QVariant> highest = m_database->scalar(
                QStringLiteral("SELECT MAX(%1) FROM %2").arg(Database::quoted(f.name), Database::quoted(m_table)), {}, error);
            if (!highest)
                return false;
            record->values[i] = QVariant(highest->toLongLong() + 1);
        }
        columns << Database::quoted(f.name);
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(Database::quoted(m_table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (!m_database->execute(sql, record->values.mid(0, m_fields.size()), error))
        return false;
    *rowId = m_database->lastInsertRowId();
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
