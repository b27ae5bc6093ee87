#pragma once

#include "platform/db/storage/Connection.h"

#include <optional>

struct pg_result;

namespace db {

class PostgresConnection;

// One statement on the server: run when first stepped, its whole result kept (the layer reads a
// window of rows at a time, never a whole table), sent by the connection's pipeline (prepared once,
// under a savepoint of its own where its failure must undo only itself). An insert into a table
// with a row number reports the number (lastInsertRowId()); one whose answer may wait names a
// number reserved ahead and is sent without waiting, with the rows that follow it into the same
// table (PostgresPipeline::sendRowUnanswered), as may an update that goes with its commit.
class PostgresStatement : public EngineStatement
{
public:
    // `sql` is the layer's SQL, translated here; `rowIdTable` the table with a row number an insert
    // writes, if any (its name on the server).
    PostgresStatement(PostgresConnection &connection, const QString &sql, const QString &rowIdTable);
    ~PostgresStatement() override;

    bool bind(const QVariantList &values, Error *error) override;
    Step step(Error *error) override;
    void reset() override;
    bool readOnly() const override;
    int columnCount() const override;
    QString columnName(int column) const override;
    std::optional<ColumnOrigin> columnOrigin(int column) const override;
    QVariant value(int column) const override;
    void values(int first, int count, QVariant *out) const override;
    int changedRows() const override;
    void setAnswerMayWait(const WrittenRowQuery &written) override;
    void setAnswerWait(AnswerWait wait) override;

private:
    bool execute(Error *error);
    // An insert into a table with a row number: it reports the number.
    bool returnsRowId() const { return !m_rowIdTable.isEmpty(); }
    // Runs the insert without waiting, under a reserved row number; false when it cannot.
    bool sendInsertUnanswered(Error *error);
    // Runs the update without waiting; its answer must tell one row changed.
    bool sendUpdateUnanswered(Error *error);
    void clearResult();

    PostgresConnection &m_connection;
    QByteArray m_sql;
    bool m_readOnly;
    bool m_control;
    QString m_rowIdTable;
    // The insert naming its row number, up to its rows, and the columns of a row; empty when it
    // is no plain VALUES list of parameters.
    QByteArray m_numberedHead;
    qsizetype m_numberedColumns = 0;
    std::optional<WrittenRowQuery> m_answerMayWait; // set while it may wait: what an update wrote
    AnswerWait m_answerWait = AnswerWait::Daily;
    bool m_namesRowId;
    QList<int> m_columns; // the result's columns shown
    QVariantList m_values;
    pg_result *m_result = nullptr;
    bool m_executed = false; // a transaction control statement ran, or is put off, with no result
    int m_row = -1;
    int m_changed = 0;
    Error m_deferred; // a query that failed while its columns were asked for
};

} // namespace db
