#pragma once

#include "platform/report/data/DataSource.h"

namespace db {
class Query;
class Table;
} // namespace db

namespace report {

// A report's view of a table object of the table layer: it moves the table's own cursor, so
// its filter, index, range and master link decide the rows the report prints.
class TableSource : public DataSource
{
public:
    explicit TableSource(db::Table *table) : m_table(table) {}

    void first() override;
    void next() override;
    bool eof() const override;
    QString readFailure() const override;
    QVariant value(const QString &field) const override;
    bool hasField(const QString &field) const override;
    QStringList fieldNames() const override;
    qint64 rowId() const override;

private:
    void noteMove(bool moved);

    db::Table *m_table;
    QString m_failure;
};

// A report's view of an open local SQL query.
class QuerySource : public DataSource
{
public:
    explicit QuerySource(db::Query *query) : m_query(query) {}

    void first() override;
    void next() override;
    bool eof() const override;
    QString readFailure() const override;
    QVariant value(const QString &field) const override;
    bool hasField(const QString &field) const override;
    QStringList fieldNames() const override;
    qint64 rowId() const override;

private:
    void noteMove(bool moved);

    db::Query *m_query;
    QString m_failure;
};

} // namespace report
