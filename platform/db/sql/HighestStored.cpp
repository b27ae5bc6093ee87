#include "platform/db/sql/HighestStored.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/SqliteError.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/StoredValue.h"

#include <QStringList>

namespace db {

namespace {

// The first row of `statement` once bound to `values`: its values, none when there is no row;
// nullopt, with `error` filled, when the engine failed.
std::optional<QVariantList> firstRow(Database &database, const QString &sql, const QVariantList &values, Error *error)
{
    Statement statement(database, sql);
    QVariantList row;
    if (statement.isValid() && statement.bind(values)) {
        if (statement.next()) {
            for (int column = 0; column < statement.columnCount(); ++column)
                row << statement.value(column);
            return row;
        }
        if (!statement.error().isError())
            return row;
    }
    if (error)
        *error = statement.error();
    return std::nullopt;
}

// " WHERE " and the rows `scope` selects that meet `condition`; empty when both are.
QString where(const SqlFragment &scope, const QString &condition = QString())
{
    QStringList parts;
    if (!scope.isEmpty())
        parts << QLatin1Char('(') + scope.sql + QLatin1Char(')');
    if (!condition.isEmpty())
        parts << condition;
    return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

} // namespace

std::optional<QVariant> highestStored(Database &database, const TableLayout &table, const QString &column,
                                      const SqlFragment &scope, Error *error)
{
    if (!table.field(column)) {
        if (error)
            *error = makeError(ErrorKind::FieldMissing,
                               QStringLiteral("La tabla \"%1\" no tiene el campo \"%2\".").arg(table.name, column));
        return std::nullopt;
    }
    const StoredColumn stored(table, column);
    const QString highest = QStringLiteral("SELECT MAX(%1) FROM %2").arg(Database::quoted(column), Database::quoted(table.name));
    std::optional<QVariant> below;
    for (;;) {
        const std::optional<QVariantList> row =
            below ? firstRow(database, highest + where(scope, Database::quoted(column) + QStringLiteral(" < ?")),
                             scope.values + QVariantList{*below}, error)
                  : firstRow(database, highest + where(scope), scope.values, error);
        if (!row)
            return std::nullopt;
        const QVariant value = row->value(0);
        if (value.isNull() || stored.check().keeps(value))
            return value;
        tellStoredValueNotKept(table.name, stored.column(), stored.check(), value,
                               rowHolding(database, table, column, value, scope.sql, scope.values));
        below = value;
    }
}

} // namespace db
