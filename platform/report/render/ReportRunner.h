#pragma once

#include "platform/report/model/Page.h"
#include "platform/report/model/Report.h"
#include "platform/report/data/ReportData.h"

#include <functional>
#include <memory>

namespace report {

// Runs a report over its data and hands the laid-out pages, one at a time, to a consumer.
//
// Order of the bands: page header (on the first page only with `firstPageHeader`), then the
// title on the first page, the column header on every page; for each row of the detail band's
// table the headers of the groups that start, the detail band, its child bands and its
// sub-detail bands over their own tables; the group footers when a group ends (reading the
// group's last row), the summary at the end, and the page footer at the foot of every page
// (on the last one only with `lastPageFooter`), reading the main table's row of the last band
// shown on its page.
class ReportRunner
{
public:
    // Called before each band prints, with the band (its elements may be changed) and a flag
    // the handler may clear to keep the band from printing.
    using BandHandler = std::function<void(Band &band, bool &print)>;

    ReportRunner(Report &report, const ReportData &data);
    ~ReportRunner();

    void setBandHandler(BandHandler handler);
    // The folder that relative picture file names are read from (a template's own folder);
    // by default the working folder.
    void setPictureFolder(const QString &folder);

    // Runs the report from its first row. Returns the number of pages handed to `out`, or -1
    // when the run had to stop (stopReason() says why): the pages handed until then are no
    // report. A run stops when a data band's table comes back to a row the band already
    // printed in this pass (a band handler that moves it back would print pages for ever).
    int run(PageConsumer &out);
    // Why the last run stopped, in Spanish; empty when it ran to its end.
    QString stopReason() const;

    // While a band handler runs: evaluates `expression` on the current row.
    QVariant evaluate(const QString &expression) const;
    // While a band handler runs: stops the run, because the band cannot be filled (a read it
    // needed failed). The band does not print and run() returns -1 with `reason`.
    void stop(const QString &reason);

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace report
