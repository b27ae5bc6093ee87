#pragma once

#include "platform/db/storage/AnswerWait.h"
#include "platform/db/storage/ColumnOrigin.h"
#include "platform/db/storage/Error.h"
#include "platform/db/storage/WrittenRowQuery.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

namespace db {

class Database;
class Connection;
class EngineStatement;
class WrittenColumns;

// One prepared SQL statement on a folder's connection, stepped row by row.
//
//     db::Statement s(db, "SELECT NOMBRE FROM \"Edificio\" WHERE COD = ?");
//     s.bind({7});
//     while (s.next()) names << s.value(0).toString();
//     if (s.error().isError()) ...
//
// The prepared statement is borrowed from the database's kept ones when one with the same text is
// free, and given back (reset, bindings cleared) when this object ends.
//
// Values are bound in their storage forms (FieldCodec; a QDate, QTime or QDateTime is turned
// into its form); columns come back as qint64, double, QString, QByteArray or null.
class Statement
{
public:
    Statement(Database &database, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // False when the text could not be prepared (error() tells why: Syntax, TableMissing,
    // FieldMissing).
    bool isValid() const;
    // Says where the values bound from now on are written (WrittenColumns), each column's check
    // worked out here once: a value its column does not admit fails bind() and every step after
    // it, with the refusal in error(), before anything runs. False, with error() filled, when the
    // table's layout cannot be read: the statement then runs no more.
    bool setWrittenColumns(const WrittenColumns &written);
    // Binds the placeholders in order, after resetting the statement.
    bool bind(const QVariantList &values);
    // Steps to the next row: true while a row is ready, false at the end or on failure.
    bool next();
    // Runs the statement to its end. A write outside any scope commits at once. Inside a scope
    // that did not begin or that SQLite ended, a write fails without running.
    bool exec();
    // The only table the statement writes, when known: a write then leaves the cached rows of
    // other tables valid (Database::tableVersion()).
    void setWrittenTable(const QString &table);
    // After bind(): the caller of this insert needs only the row number at once, or this update
    // of one row is its transaction's only write so far; its failure may come with the next
    // statement that waits, or with the commit, the whole transaction undone
    // (EngineStatement::setAnswerMayWait).
    void setAnswerMayWait(const WrittenRowQuery &written = {});
    // How long an engine reached over the network waits for the statement's answer: an
    // administrator's work over a whole table (AnswerWait::Administrative) may take minutes, the
    // office's daily statements keep the daily limit. Kept across bind().
    void setAnswerWait(AnswerWait wait);

    // The engine a folder's statements run on (SQLite or a server), for the layer's catalogue and
    // layouts.
    static Connection &engine(Database &database);

    // True when running the statement changes nothing: a query, neither a write nor a
    // transaction's control.
    bool readsOnly() const;
    // 0 for a statement that returns no rows, and on a server, which learns a query's columns by
    // running it, for a query it refused: the first next() then fails with the reason.
    int columnCount() const;
    QString columnName(int column) const;
    // The table column a result column reads as it stands; nothing for a worked-out one.
    std::optional<ColumnOrigin> columnOrigin(int column) const;
    QVariant value(int column) const;
    // The values of `count` columns from `first` into `out` (as value() gives each).
    void values(int first, int count, QVariant *out) const;
    // Rows inserted, updated or deleted by the last exec().
    int changedRows() const;

    const Error &error() const;

private:
    // After a read that failed because the connection was lost, before it gave any row, or a
    // statement that began its transaction: runs it once more on a new connection. Not after a
    // statement whose own answer did not come in time (see next()).
    bool retriedOnNewConnection(bool writes);

    Database &m_database;
    QString m_sql;
    size_t m_textHash; // qHash(m_sql): the kept statements are looked up by it
    QString m_table;
    Error m_error; // before the statement, whose preparing fills it
    std::unique_ptr<EngineStatement> m_statement;
    bool m_control; // isTransactionControl()
    int m_changed = 0;
    QVariantList m_bound;   // storage forms, for a run on a new connection
    std::unique_ptr<WrittenColumns> m_written; // where the bound values are written, if said
    bool m_refused = false;                    // the values bound last were refused: nothing runs
    bool m_unread = true;   // no row given since the values were bound
    AnswerWait m_answerWait = AnswerWait::Daily;
};

} // namespace db
