/*
 * Looks up a field's value for the current row, where an empty table name means the band's own
 * source.
 */
#include "platform/report/RowContext.h"

namespace report {

std::optional<QVariant> RowContext::field(const QString &table, const QString &name) const
{
    const bool main = table.isEmpty() ? bandSource == data->find(mainName)
                                      : table.compare(mainName, Qt::CaseInsensitive) == 0;
    // When `mainRow` is set it answers for the main table; its keys are upper case, and a field
    // missing from it gives std::nullopt without trying the source.
    if (main && mainRow) {
        const auto it = mainRow->constFind(name.toUpper());
        return it == mainRow->constEnd() ? std::nullopt : std::optional<QVariant>(*it);
    }
    const DataSource *source = table.isEmpty() ? bandSource : data->find(table);
    if (!source || !source->hasField(name))
        return std::nullopt;
    return source->value(name);
}

} // namespace report
