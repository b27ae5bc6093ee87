#pragma once

#include "platform/db/storage/Error.h"
#include "platform/db/storage/TableLayout.h"
#include "platform/db/storage/WrittenColumns.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {

class Database;

// The local SQL query object. Its statement names tables by name; a full path of a table file in
// double quotes ("C:\Datos\CtaCte.DB", "/srv/datos/ctacte.db") stands for the table of that file,
// found without regard to case. Values are given as parameters, named (:NROREG) or positional (?),
// and always bound, never written into the statement.
//
//     db::Query q(database);
//     q.setSql("SELECT * FROM \"" + dirDatos + "\\Diferidos.db\" WHERE NROOP = :NROREG");
//     q.bindValue("NROREG", 12);
//     if (!q.open()) show(q.lastError().message);
//     for (q.first(); !q.eof(); q.next()) total += q.value("Importe").toDouble();
//
// A SELECT's rows are walked like a table's. On a folder with the write-ahead log, outside a
// transaction scope, the result is read a window of rows at a time through a reading connection
// of its own, which blocks no writer and holds no snapshot for the folder's connection: a query
// over a million rows costs the memory of one window (going back before the window reads the
// result again up to there). Elsewhere (rollback journal, where an unfinished read would hold
// off every other program's writes; inside a scope, whose own writes only its connection sees)
// the result is read whole when opened, so no lock outlives open(). Values of columns that are fields of the tables named come back in
// their field's natural type (QDate for a date, bool for a logical); other columns as SQLite gives
// them. A column that reads a table's column as it is stored passes the one reading of a stored
// value (storedValue: a value its column's domain does not keep is told once, naming the table,
// the column and the row, and read as empty); a column the statement works out is given as it is
// unless no sum in ten-thousandths could take it (StoredValueNotice::computed).
class Query
{
public:
    explicit Query(std::shared_ptr<Database> database);
    ~Query();

    // The data folder's tables the query reads.
    Database &database() const { return *m_database; }

    // Replaces the statement; closes the query and forgets its parameters and written columns.
    void setSql(const QString &sql);
    QString sql() const;

    // The value of a named parameter (":NAME" or "NAME", compared without regard to case).
    void bindValue(const QString &name, const QVariant &value);
    // The value of the next positional parameter ('?'), in order.
    void addBindValue(const QVariant &value);

    // Where the statement writes the values of its parameters, in the order its text names them
    // (WrittenColumns): exec() refuses a value its column does not admit before anything runs.
    void setWrittenColumns(const WrittenColumns &written);

    // Runs a statement that returns no rows (INSERT, UPDATE, DELETE, CREATE...). Outside a
    // transaction scope it commits at once. False with lastError() filled on failure (a value
    // the written columns refuse too).
    [[nodiscard]] bool exec();
    // Rows inserted, updated or deleted by the last exec().
    int changedRows() const;

    // Runs a SELECT and stands on its first row. False with lastError() filled on failure.
    bool open();
    void close();
    bool isOpen() const;

    // Navigation over the rows of the open result, as on a table: eof() is true after next() on
    // the last row, after last(), and when there is no row; bof() after first() and after prior()
    // on the first row. The current row stays readable while eof() or bof() is true.
    // Each move answers false only when a read of rows failed (a window of a result read a window
    // at a time, its count, a query that is not open): the query stays on its row, lastError()
    // says why, and the move ends a walk as at the last row would (eof(), bof() going back, both
    // for first() and last()) until a row is stood on again. A walk whose rows make a result asks
    // the moves' answers to tell a short walk from a whole one.
    bool first();
    bool next();
    bool prior();
    bool last();
    bool eof() const;
    bool bof() const;
    // Calls `row` on each row from the first, the query standing on it. False, with lastError()
    // filled, when the query is not open or a read of its rows failed: the rows before it were
    // passed to `row`, the rest were not, and the caller says that its result is not whole.
    bool forEachRow(const std::function<void()> &row);
    // Rows of the result; 0 when the query is not open, -1 (lastError() filled) when they could
    // not be counted.
    int recordCount() const;
    // Position of the current row, from 1; -1 when there is no row.
    int recNo() const;

    QStringList fieldNames() const;
    bool hasField(const QString &name) const;
    // The current row's value of a column, by name (without regard to case) or position; null
    // when the query stands on no row or there is no such column.
    QVariant value(const QString &name) const;
    QVariant value(int column) const;

    const Error &lastError() const;

private:
    struct Prepared;
    struct Stream;
    static constexpr int WindowSize = 256;
    std::unique_ptr<Prepared> prepare();
    struct StoredReading;
    // The current row of `statement`.
    QVariantList rowOf(const class Statement &statement) const;
    // How each column of `statement` is read, worked out once from `layouts`.
    void learnColumns(const class Statement &statement, const QList<TableLayout> &layouts);
    enum class Reach { Row, None, Failed };
    // Makes the row at `index` (from 0) one of the window's: None when there is no such row,
    // Failed (lastError() filled) when the rows could not be read.
    Reach reach(int index, bool backward) const;
    // Reads the window of rows `start`.. from the stream (again from the start when it has passed
    // `start`); a read past the last row keeps the window as it was.
    bool readWindow(int start) const;
    // The read of a result's rows that the failure injection (tests) may fail.
    bool readAllowed() const;
    // The answer of a move that reached `reached`; a failed one ends the walk (eof and bof).
    bool noteMove(Reach reached);

    std::shared_ptr<Database> m_database;
    QString m_sql;
    QHash<QString, QVariant> m_named;
    QVariantList m_positional;
    std::optional<WrittenColumns> m_written;
    QStringList m_fields;
    QList<std::optional<FieldType>> m_types; // of the columns that are fields of the tables named
    std::vector<std::optional<StoredReading>> m_stored; // of the columns that read a stored number
    std::unique_ptr<Stream> m_stream;         // null when the result is read whole
    mutable QList<QVariantList> m_rows;       // the window: rows m_windowStart..
    mutable int m_windowStart = 0;
    mutable int m_count = -1;                 // rows of the result, -1 until known
    int m_row = 0;                            // the current row, from 0
    bool m_open = false;
    bool m_eof = true;
    bool m_bof = true;
    int m_changed = 0;
    mutable Error m_error;
};

} // namespace db
