/*
 * Asks the engine for MAX of a column and, while the answer breaks the column's rule, asks again
 * for the highest value below it. HighestStoredQuery keeps the prepared query over the whole scope
 * and binds it anew at each reading; highestStored() makes one such query for a single reading.
 * The narrower queries, needed only after a refused value, are prepared on the spot through the
 * second firstRow().
 */
#include "platform/db/sql/HighestStored.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/SqliteError.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/StoredValue.h"

#include <QStringList>

#include <memory>

namespace db {

namespace {

// The first row of `statement` once bound to `values`: its values, none when there is no row;
// nullopt, with `error` filled, when the engine failed.
std::optional<QVariantList> firstRow(Statement &statement, const QVariantList &values, Error *error)
{
    QVariantList row;
    if (statement.isValid() && statement.bind(values)) {
        if (statement.next()) {
            for (int column = 0; column < statement.columnCount(); ++column)
                row << statement.value(column);
            return row;
        }
        // next() returns false both at the end of the rows and on a failure, so only the
        // statement's error tells no row from a failed read.
        if (!statement.error().isError())
            return row;
    }
    if (error)
        *error = statement.error();
    return std::nullopt;
}

std::optional<QVariantList> firstRow(Database &database, const QString &sql, const QVariantList &values, Error *error)
{
    Statement statement(database, sql);
    return firstRow(statement, values, error);
}

// " WHERE " and the rows `scope` selects that meet `condition`; empty when both are.
QString where(const QString &scope, const QString &condition = QString())
{
    // The scope goes in parentheses because AND binds tighter than OR: without them "a OR b AND c
    // < ?" would let every row meeting a past the bound.
    QStringList parts;
    if (!scope.isEmpty())
        parts << QLatin1Char('(') + scope + QLatin1Char(')');
    if (!condition.isEmpty())
        parts << condition;
    return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

} // namespace

struct HighestStoredQuery::Private {
    Database &database;
    TableLayout table;
    QString column, scope;
    QString highest;                     // the query, without its scope
    std::optional<StoredColumn> stored;  // none: the table has no such column
    std::unique_ptr<Statement> inScope;  // the query over the whole scope, prepared at the first reading
};

HighestStoredQuery::HighestStoredQuery(Database &database, const TableLayout &table, const QString &column,
                                       const QString &scope)
    : d(new Private{database, table, column, scope,
                    QStringLiteral("SELECT MAX(%1) FROM %2").arg(Database::quoted(column), Database::quoted(table.name)),
                    std::nullopt, nullptr})
{
    if (table.field(column))
        d->stored.emplace(table, column);
}

HighestStoredQuery::~HighestStoredQuery() = default;

std::optional<QVariant> HighestStoredQuery::read(const QVariantList &values, Error *error)
{
    if (!d->stored) {
        if (error)
            *error = makeError(ErrorKind::FieldMissing,
                               QStringLiteral("La tabla \"%1\" no tiene el campo \"%2\".").arg(d->table.name, d->column));
        return std::nullopt;
    }
    // The statement is prepared once and kept, so later readings of other scopes pay only for
    // binding and stepping.
    if (!d->inScope)
        d->inScope = std::make_unique<Statement>(d->database, d->highest + where(d->scope));
    std::optional<QVariant> below;
    for (;;) {
        // The scope's values come first and the bound last, matching the order of the placeholders
        // in the text where() builds.
        const std::optional<QVariantList> row =
            below ? firstRow(d->database, d->highest + where(d->scope, Database::quoted(d->column) + QStringLiteral(" < ?")),
                             values + QVariantList{*below}, error)
                  : firstRow(*d->inScope, values, error);
        if (!row)
            return std::nullopt;
        // MAX over no rows gives one row holding NULL, which ends the search with a null answer.
        // In a whole column holding 7, 12 and 12.5, the first pass gives 12.5, which is reported,
        // and the second, below 12.5, gives 12. Each pass asks strictly below the last value, so
        // the search always moves down.
        const QVariant value = row->value(0);
        if (value.isNull() || d->stored->check().keeps(value))
            return value;
        tellStoredValueNotKept(d->table.name, d->stored->column(), d->stored->check(), value,
                               rowHolding(d->database, d->table, d->column, value, d->scope, values));
        below = value;
    }
}

std::optional<QVariant> highestStored(Database &database, const TableLayout &table, const QString &column,
                                      const SqlFragment &scope, Error *error)
{
    return HighestStoredQuery(database, table, column, scope.sql).read(scope.values, error);
}

} // namespace db
