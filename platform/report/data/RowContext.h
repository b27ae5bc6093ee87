#pragma once

#include "platform/report/data/ExpressionContext.h"
#include "platform/report/data/ReportData.h"

#include <QVariantHash>

namespace report {

// Where a band reads its fields while a report runs: its own table (the main table, a
// sub-detail table, or a copy of the main table's last row for group footers), any other table
// by name, and the page number.
class RowContext : public ExpressionContext
{
public:
    const ReportData *data = nullptr;
    QString mainName;                    // the table of the detail band
    const DataSource *bandSource = nullptr;
    const QVariantHash *mainRow = nullptr; // set while footers print the row before a break
    int page = 0;
    int detailNumber = 0;

    std::optional<QVariant> field(const QString &table, const QString &name) const override;
    int pageNumber() const override { return page; }
};

} // namespace report
