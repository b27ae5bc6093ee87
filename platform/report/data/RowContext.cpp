#include "platform/report/data/RowContext.h"

namespace report {

std::optional<QVariant> RowContext::field(const QString &table, const QString &name) const
{
    // Only group footers read the copied row, so other bands never pay for the name look-up.
    if (mainRow && (table.isEmpty() ? bandSource == data->find(mainName)
                                    : table.compare(mainName, Qt::CaseInsensitive) == 0)) {
        const auto it = mainRow->constFind(name.toUpper());
        return it == mainRow->constEnd() ? std::nullopt : std::optional<QVariant>(*it);
    }
    const DataSource *source = table.isEmpty() ? bandSource : data->find(table);
    if (!source || !source->hasField(name))
        return std::nullopt;
    return source->value(name);
}

} // namespace report
