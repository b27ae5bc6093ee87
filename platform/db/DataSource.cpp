/*
 * Relays a table's notifications to whatever listens here, holding back state and data changes
 * while the table's controls are disabled. When they are enabled again it sends one of each, the
 * data change with a null field.
 */
#include "platform/db/DataSource.h"

#include "platform/db/Table.h"

namespace db {

DataSource::DataSource(QObject *parent)
    : QObject(parent)
{
}

DataSource::DataSource(Table *table, QObject *parent)
    : QObject(parent)
{
    setTable(table);
}

void DataSource::setTable(Table *table)
{
    // Otherwise a replaced table would go on notifying through this object.
    if (m_table)
        disconnect(m_table, nullptr, this, nullptr);
    m_table = table;
    if (!m_table)
        return;
    connect(m_table, &Table::stateChanged, this, [this] {
        if (!m_table->controlsDisabled())
            emit stateChanged();
    });
    connect(m_table, &Table::dataChanged, this, [this](Field *field) {
        if (!m_table->controlsDisabled())
            emit dataChanged(field);
    });
    connect(m_table, &Table::rereadFailed, this, &DataSource::rereadFailed);
    connect(m_table, &Table::controlsEnabled, this, [this] {
        emit stateChanged();
        emit dataChanged(nullptr);
    });
    // The table is not owned; if it is destroyed first, table() gives null.
    connect(m_table, &QObject::destroyed, this, [this] { m_table = nullptr; });
}

Table *DataSource::table() const
{
    return m_table;
}

} // namespace db
