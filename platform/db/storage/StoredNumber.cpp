/*
 * Holds the untemplated part of reading numeric columns: wording the notice for a number out of
 * range, and taking a column's definition and check from the layout once.
 */
#include "platform/db/storage/StoredNumber.h"

#include "platform/db/storage/AmountText.h"
#include "platform/db/storage/StoredValueNotice.h"

namespace db {

void tellStoredNumberOutOfRange(const QString &table, const FieldDef &column, const QVariant &stored, const QString &row)
{
    StoredValueNotice::outOfRange(table, column.name, row, numberText(stored.toDouble()));
}

StoredColumn::StoredColumn(const TableLayout &table, const QString &column)
    : table_(table.name)
{
    const FieldDef *def = table.field(column);
    Q_ASSERT_X(def, "StoredColumn", qPrintable(column));
    // The assertion is compiled out of release builds, hence this second test.
    if (def) {
        column_ = *def;
        check_ = ColumnCheck(column_);
    }
}

} // namespace db
