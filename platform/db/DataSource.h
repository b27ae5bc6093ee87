#pragma once

#include "platform/db/Field.h"
#include "platform/db/storage/Error.h"

#include <QObject>

namespace db {

class Table;

// What data-aware controls bind to: a table object and the notifications of its state and its
// current row, silenced while the table's controls are disabled (one notification of each follows
// the last enableControls()).
class DataSource : public QObject
{
    Q_OBJECT

public:
    explicit DataSource(QObject *parent = nullptr);
    explicit DataSource(Table *table, QObject *parent = nullptr);

    void setTable(Table *table);
    Table *table() const;

signals:
    // The table's state changed (OnStateChange).
    void stateChanged();
    // The current row moved or changed (field null), or one field changed (OnDataChange).
    void dataChanged(db::Field *field);
    // The table's rows could not be read again (Table::rereadFailed); said even while the table's
    // controls are disabled, as no later notification tells it.
    void rereadFailed(const db::Error &error);

private:
    Table *m_table = nullptr;
};

} // namespace db
