#pragma once

#include "platform/db/storage/Error.h"
#include "platform/db/sql/KeyOrder.h"
#include "platform/db/Record.h"

#include <QList>
#include <QVariantList>

#include <optional>
#include <utility>

namespace db {

class Database;
class Statement;

// Reads the rows of one table's view (a condition made of filter, range and master link) in a
// key order, a few at a time. Every read is one bound SELECT; nothing is kept between reads.
class RowReader
{
public:
    RowReader() = default;
    // `columns`: the table's columns to read into Record::values; `width`: the length of
    // Record::values (columns plus calculated fields).
    RowReader(Database *database, const QString &table, const QStringList &columns, int width);

    // The order and, for each index field of it, the position of that field in Record::values.
    void setOrder(const KeyOrder &order, const QList<int> &keyFields);
    const KeyOrder &order() const { return m_order; }
    // For each index field of the order, its position in Record::values.
    const QList<int> &keyFields() const { return m_keyFields; }
    void setView(const SqlFragment &view);

    // The row's key in the current order: its index field values, then its rowid.
    QVariantList keyOf(const Record &record) const;

    // Up to `limit` rows of the view that also meet `extra`, starting `offset` rows in, in the
    // cursor's order (from the end when `backward`); the rows come back in the cursor's order.
    bool select(const SqlFragment &extra, bool backward, int limit, int offset, QList<Record> *rows,
                Error *error) const;
    // Rows after (before when `backward`) `anchor` in key order; all rows when anchor is null.
    bool selectBeyond(const Record *anchor, bool backward, bool inclusive, int limit, QList<Record> *rows,
                      Error *error) const;
    // Rows of the view meeting `extra`; -1 on failure.
    int count(const SqlFragment &extra, Error *error) const;
    // Rows of the view before (after when `!backward`) `anchor` in key order; -1 on failure.
    int countBeyond(const Record &anchor, bool backward, Error *error) const;
    // The row `distance` rows after (before when `backward`) `anchor`; none past the edge.
    bool selectAt(const Record &anchor, bool backward, int distance, QList<Record> *rows, Error *error) const;
    // The row with `rowId`, only if it lies in the view when `inView`.
    std::optional<Record> fetch(qint64 rowId, bool inView, Error *error) const;

    // True once a read found the table held by another session (ErrorKind::TableHeld) since the
    // last time this was asked: what it should have shown is to be read again once it is free.
    bool takeMissedHeldTable() const { return std::exchange(m_missedHeldTable, false); }

private:
    // `*error` = `failure`, noting a table found held.
    void fail(const Error &failure, Error *error) const;
    // `head` followed by " WHERE " and the condition, when there is one.
    static QString withWhere(const QString &head, const SqlFragment &where);
    Record recordOf(const Statement &statement) const;

    Database *m_database = nullptr;
    QString m_table;
    int m_columnCount = 0;
    QString m_selectHead; // "SELECT rowid, <columns> FROM <table>", built once: every read starts so
    int m_width = 0;
    KeyOrder m_order;
    QList<int> m_keyFields;
    SqlFragment m_view;
    mutable bool m_missedHeldTable = false;
};

} // namespace db
