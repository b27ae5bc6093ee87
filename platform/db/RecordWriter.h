#pragma once

#include "platform/db/storage/Error.h"
#include "platform/db/RowReader.h"
#include "platform/db/sql/SqlFragment.h"
#include "platform/db/storage/TableLayout.h"
#include "platform/db/storage/WrittenRowQuery.h"

#include <QSet>

#include <optional>

namespace db {

class Database;

// Writes a cursor's buffer back to its table: one bound INSERT, UPDATE or DELETE by rowid. The
// caller runs these inside one atomic unit (Database::atomically) so a failure leaves nothing.
class RecordWriter
{
public:
    // `fields`: the table's columns as the cursor holds them, in Record::values order.
    RecordWriter(Database *database, const QString &table, const QList<FieldDef> &fields);

    // Inserts `record` (auto-increment fields left empty get the table's highest value plus one,
    // and an empty column that stands for the rowid gets the rowid, both written back into
    // `record`); `rowId` receives the new row's id. The first write looks at the table's
    // declaration once (most table objects only read, and need not pay for it at open).
    // `failureMayWait`: the caller can take a failure later, at the next statement that waits or
    // at the commit, the whole transaction then undone (Statement::setAnswerMayWait).
    bool insert(Record *record, qint64 *rowId, bool failureMayWait, Error *error);
    // True when a row insert() or update() wrote is stored exactly as `record` came back from it,
    // so it need not be read again: the table has no trigger, no column default, and every column
    // is declared as the engine keeps its field's kind (no conversion by the column's affinity).
    // False until the first write.
    bool storesAsGiven() const { return m_asGiven; }
    // Writes the fields at `changed` positions of `record` into its row, only while the row is
    // still as `original` (the row as read when the edit began): a row another program changed
    // meanwhile is an error of kind RowChanged, one it deleted an InvalidOperation, and nothing
    // is written. So of two programs that edit one row, the second post fails instead of
    // undoing the first one's change.
    // A post alone may learn only at its commit that the row changed (an error of kind RowChanged
    // then, also for a deleted row): missedRow() tells why.
    bool update(const Record &record, const QSet<int> &changed, const Record &original, Error *error);
    // Deletes the row `original` stands for, only while it is still as `original`; errors as
    // update().
    bool remove(const Record &original, Error *error) const;
    // After a conditional write that found no row: why (gone, or changed).
    Error missedRow(qint64 rowId) const;
    // The row update() writes: `original` with the fields at `changed` taken from `record`.
    Record written(const Record &record, const QSet<int> &changed, const Record &original) const;
    // True when a row holds every field of `record` as it is, with its rowid.
    bool holds(const Record &record) const;

private:
    void inspectTable();
    // Runs a write of this table's rows; `answerMayWait` set when the caller can wait for its
    // answer (Statement::setAnswerMayWait).
    bool run(const QString &sql, const QVariantList &values, Error *error, int *changed = nullptr,
             const std::optional<WrittenRowQuery> &answerMayWait = std::nullopt) const;
    // "rowid = ? AND "A" IS ? AND ...": the row as `original` holds it.
    SqlFragment unchanged(const Record &original) const;

    Database *m_database;
    QString m_table;
    QList<FieldDef> m_fields;
    QString m_insertSql;
    QString m_unchangedSql;
    QString m_countHoldingSql; // counts the rows that hold a whole record (m_unchangedSql)
    bool m_inspected = false;
    bool m_asGiven = false;
    int m_rowIdField = -1; // the field that is the rowid under another name, if any
};

} // namespace db
