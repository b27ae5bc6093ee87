#include "platform/ui/ColumnFit.h"

#include <algorithm>

namespace ui {

QList<int> fittedWidths(const QList<ColumnNeed> &columns, int room)
{
    QList<int> widths;
    int wanted = 0;
    for (const ColumnNeed &c : columns) {
        widths << std::max(c.needed, c.declared);
        wanted += widths.back();
    }
    // The room short: the spare width of each column, beyond what it needs, is given up in
    // proportion until the columns fit or none has any left.
    int spare = 0;
    for (qsizetype i = 0; i < columns.size(); ++i)
        spare += widths[i] - columns[i].needed;
    const int excess = wanted - room;
    if (excess <= 0 || spare <= 0)
        return widths;
    const double share = std::min(1.0, double(excess) / spare);
    for (qsizetype i = 0; i < columns.size(); ++i)
        widths[i] -= int((widths[i] - columns[i].needed) * share + 0.999);
    for (qsizetype i = 0; i < columns.size(); ++i)
        widths[i] = std::max(widths[i], columns[i].needed);
    return widths;
}

} // namespace ui
