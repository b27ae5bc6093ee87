/*
 * Serves rows from memory through a cursor index that runs from 0 up to the row count, where eof()
 * holds. An empty list is at its end from the start, and a row appended while the cursor is at the
 * end becomes the current row.
 */
#include "platform/report/data/MemorySource.h"

namespace report {

MemorySource::MemorySource(QStringList fields, QList<QVariantList> rows)
    : m_fields(std::move(fields)), m_rows(std::move(rows))
{
}

void MemorySource::append(QVariantList row) { m_rows.append(std::move(row)); }
void MemorySource::first() { m_row = 0; }
void MemorySource::next() { if (m_row < m_rows.size()) ++m_row; }
bool MemorySource::eof() const { return m_row >= m_rows.size(); }

int MemorySource::column(const QString &field) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant MemorySource::value(const QString &field) const
{
    const int c = column(field);
    // A row may be shorter than the field list: its missing cells read as an invalid QVariant.
    if (c < 0 || eof() || c >= m_rows[m_row].size())
        return {};
    return m_rows[m_row][c];
}

bool MemorySource::hasField(const QString &field) const { return column(field) >= 0; }
QStringList MemorySource::fieldNames() const { return m_fields; }
qint64 MemorySource::rowId() const { return eof() ? -1 : m_row; }

} // namespace report
