/*
 * Selects the rows of a table where at least one of the given columns holds a value its check does
 * not keep, and passes those rows through the columns' stored reading, which does the telling. The
 * table's layout supplies the key, the checks and the translation of the filter. The conditions
 * and their values are built side by side, since the parameters are positional.
 */
#include "platform/db/sql/ValuesNotKept.h"

#include "platform/db/sql/FilterExpression.h"
#include "platform/db/sql/KeptSum.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/StoredValue.h"

#include <QVariantList>

namespace db {

namespace {

// The rows whose `column` holds a value `check` does not keep: exactly those a sum of the column
// leaves out (keptSum).
SqlFragment notKept(const QString &column, const ColumnCheck &check)
{
    const SqlFragment kept = keptNumber(Database::quoted(column), check);
    return {QStringLiteral("NOT (%1)").arg(kept.sql), kept.values};
}

} // namespace

bool tellValuesNotKept(Database &database, const QString &table, const QStringList &columns, const QString &filterText,
                       Error *error)
{
    const std::optional<TableLayout> layout = database.layout(table, error);
    if (!layout)
        return false;
    SqlFragment scope;
    if (!filterText.trimmed().isEmpty()) {
        const std::optional<FilterExpression> filter = FilterExpression::parse(filterText, error);
        const std::optional<SqlFragment> condition = filter ? filter->toSql(*layout, error) : std::nullopt;
        if (!condition)
            return false;
        scope = *condition;
    }
    // A table without a primary key has its rows named by SQLite's rowid instead.
    const QStringList key = layout->primaryKey.isEmpty() ? QStringList{QStringLiteral("rowid")} : layout->primaryKey;
    QStringList selected;
    for (const QString &name : key + columns)
        selected << Database::quoted(name);
    QList<StoredColumn> read;
    QStringList conditions;
    // The filter's values go first because its condition stands before the columns' conditions in
    // the WHERE.
    QVariantList values = scope.values;
    for (const QString &column : columns) {
        read << StoredColumn(*layout, column);
        const SqlFragment condition = notKept(column, read.last().check());
        conditions << QLatin1Char('(') + condition.sql + QLatin1Char(')');
        values << condition.values;
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(selected.join(QStringLiteral(", ")), Database::quoted(layout->name));
    if (!scope.isEmpty())
        sql += QLatin1Char('(') + scope.sql + QStringLiteral(") AND ");
    // The outer parentheses keep the ORs together, so that the filter's AND applies to every
    // column's condition and not just the first.
    sql += QLatin1Char('(') + conditions.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    Statement statement(database, sql);
    if (!statement.isValid() || !statement.bind(values)) {
        if (error)
            *error = statement.error();
        return false;
    }
    while (statement.next()) {
        QVariantList keyValues;
        for (int at = 0; at < key.size(); ++at)
            keyValues << statement.value(at);
        const auto rowName = [&] {
            return layout->primaryKey.isEmpty() ? keyValues.first().toString() : rowNamedByKey(key, keyValues);
        };
        // The checked columns follow the key: with a key of two columns the first is at position
        // 2. One bad column selects the row, so the others may hold good values. The result is
        // dropped, as only the telling matters.
        for (int at = 0; at < read.size(); ++at)
            read.at(at).read(statement.value(int(key.size()) + at), rowName);
    }
    // The loop ends the same way after the last row and on a failed read; only the error tells
    // them apart.
    if (statement.error().isError()) {
        if (error)
            *error = statement.error();
        return false;
    }
    return true;
}

} // namespace db
