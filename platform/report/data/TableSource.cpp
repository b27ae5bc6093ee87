#include "platform/report/data/TableSource.h"

#include "platform/db/sql/Query.h"
#include "platform/db/Table.h"

namespace report {

void TableSource::first() { noteMove(m_table->first()); }
void TableSource::next() { noteMove(m_table->next()); }
bool TableSource::eof() const { return m_table->eof(); }
QString TableSource::readFailure() const { return m_failure; }

void TableSource::noteMove(bool moved)
{
    // A move refused after the user was told has no message of its own; the report still stops.
    const QString reason = m_table->lastError().message;
    m_failure = moved ? QString() : reason.isEmpty() ? QStringLiteral("no se pudo pasar a la fila siguiente") : reason;
}

// A table left at its end (last() sets eof) still stands on its last row: a band that reads it
// as the current row of another table, such as the sheet of a print, reads that row.
QVariant TableSource::value(const QString &field) const
{
    const db::Field *f = m_table->findField(field);
    return f && !m_table->isEmpty() ? f->value() : QVariant();
}

bool TableSource::hasField(const QString &field) const { return m_table->findField(field) != nullptr; }

QStringList TableSource::fieldNames() const
{
    QStringList names;
    for (int i = 0; i < m_table->fieldCount(); ++i)
        names << m_table->field(i)->name();
    return names;
}

qint64 TableSource::rowId() const { return m_table->bookmark().rowId; }

void QuerySource::first() { noteMove(m_query->first()); }
void QuerySource::next() { noteMove(m_query->next()); }
bool QuerySource::eof() const { return m_query->eof(); }
QString QuerySource::readFailure() const { return m_failure; }

void QuerySource::noteMove(bool moved)
{
    m_failure = moved ? QString() : m_query->lastError().message;
}
QVariant QuerySource::value(const QString &field) const { return m_query->eof() ? QVariant() : m_query->value(field); }
bool QuerySource::hasField(const QString &field) const { return m_query->hasField(field); }
QStringList QuerySource::fieldNames() const { return m_query->fieldNames(); }
qint64 QuerySource::rowId() const { return m_query->recNo(); }

} // namespace report
