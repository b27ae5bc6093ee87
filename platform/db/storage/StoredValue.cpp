/*
 * Names the column and row in notices about stored values that are read as empty, and prepares a
 * column's check for repeated reads. The row's name comes from key values the caller has, through
 * rowNamedByKey, or from a query by rowHolding, which ends in rowNamedByKey when the table has a
 * primary key.
 */
#include "platform/db/storage/StoredValue.h"

#include "platform/db/storage/AmountText.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/StoredValueNotice.h"

namespace db {

void tellStoredValueNotKept(const QString &table, const FieldDef &column, const ColumnCheck &check, const QVariant &stored,
                            const QString &row)
{
    StoredValueNotice::notKept(table, column.name, row, check.describeStored(stored));
}

QString rowNamedByKey(const QStringList &fields, const QVariantList &values)
{
    QStringList named;
    // Stops at the shorter list, so a missing value drops its field from the name.
    for (qsizetype at = 0; at < fields.size() && at < values.size(); ++at) {
        const QVariant &value = values.at(at);
        named << fields.at(at) + QLatin1Char(' ')
                + (value.typeId() == QMetaType::Double ? numberText(value.toDouble()) : value.toString());
    }
    return QStringLiteral("de ") + named.join(QStringLiteral(", "));
}

QString rowHolding(Database &database, const TableLayout &table, const QString &column, const QVariant &stored,
                   const QString &where, const QVariantList &values)
{
    // Without a primary key, the row number stands in for it.
    const QStringList key = table.primaryKey.isEmpty() ? QStringList{QStringLiteral("rowid")} : table.primaryKey;
    QStringList quoted;
    for (const QString &name : key)
        quoted << Database::quoted(name);
    const QString holding = Database::quoted(column) + QStringLiteral(" = ?");
    // The parentheses keep an OR inside `where` from taking in the added condition. LIMIT 1 names
    // one row even when several hold the value.
    Statement statement(database, QStringLiteral("SELECT %1 FROM %2 WHERE %3 LIMIT 1")
                                      .arg(quoted.join(QStringLiteral(", ")), Database::quoted(table.name),
                                           where.isEmpty() ? holding : QStringLiteral("(%1) AND %2").arg(where, holding)));
    // `stored` is bound last because its placeholder follows those of `where`. A failure here only
    // changes the wording of the notice.
    if (!statement.isValid() || !statement.bind(values + QVariantList{stored}) || !statement.next())
        return QStringLiteral("que no se pudo leer");
    QVariantList row;
    for (int at = 0; at < key.size(); ++at)
        row << statement.value(at);
    return table.primaryKey.isEmpty() ? row.first().toString() : rowNamedByKey(key, row);
}

StoredColumn::StoredColumn(const TableLayout &table, const QString &column)
    : table_(table.name)
{
    const FieldDef *def = table.field(column);
    Q_ASSERT_X(def, "StoredColumn", qPrintable(column));
    // Where assertions are compiled out, an unknown column leaves the definition and check as
    // default-constructed.
    if (def) {
        column_ = *def;
        check_ = ColumnCheck(column_);
    }
}

} // namespace db
