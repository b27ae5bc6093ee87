#include "platform/report/render/ReportRunner.h"

#include "platform/report/render/BandLayout.h"
#include "platform/report/data/Expression.h"

#include <QSet>

namespace report {

namespace {

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Bands that flow down the page's columns; the others span the whole printable width.
bool columnar(BandKind kind)
{
    return kind == BandKind::Detail || kind == BandKind::SubDetail || kind == BandKind::GroupHeader
        || kind == BandKind::GroupFooter || kind == BandKind::Child;
}

// The rows a data band printed in one pass over its table.
class Pass
{
public:
    // Whether the source stands on a row the pass has not printed yet; then it counts as printed.
    // A source that cannot tell its rows apart always moves on.
    bool reached(const DataSource &source)
    {
        const qint64 row = source.rowId();
        if (row < 0)
            return true;
        if (printed.contains(row))
            return false;
        printed.insert(row);
        return true;
    }

private:
    QSet<qint64> printed;
};

QVariantHash snapshot(const DataSource &source)
{
    QVariantHash row;
    for (const QString &field : source.fieldNames())
        row.insert(field.toUpper(), source.value(field));
    return row;
}

} // namespace

class ReportRunner::Private
{
public:
    Private(Report &r, const ReportData &d) : report(r), data(d), layout(r.title) {}

    std::vector<Band *> bands(BandKind kind, const Band *parent = nullptr)
    {
        std::vector<Band *> found;
        for (Band &band : report.bands)
            if (band.kind == kind && band.enabled
                && (!parent || sameName(band.parent, parent->name)
                    || (band.parent.isEmpty() && kind == BandKind::SubDetail))) // the detail's by default
                found.push_back(&band);
        return found;
    }

    void beginRun()
    {
        const PageSetup &setup = report.page;
        size = setup.pageSize();
        left = setup.marginLeft;
        columns = qMax(1, setup.columns);
        const double printable = size.width() - setup.marginLeft - setup.marginRight;
        columnWidth = (printable - setup.columnSpace * (columns - 1)) / columns;
        fullWidth = printable;
        footerHeight = 0;
        for (Band *footer : bands(BandKind::PageFooter))
            footerHeight += footer->height;
        context = RowContext();
        context.data = &data;
        pageNumber = 0;
        hasPageRow = false;
        stopped.clear();
        for (const Band &band : report.bands) // a run again starts its totals afresh
            layout.resetTotals(band);
    }

    void startPage()
    {
        page = Page{++pageNumber, size, {}};
        context.page = pageNumber;
        y = report.page.marginTop;
        column = 0;
        if (pageNumber > 1 || report.page.firstPageHeader)
            printAll(BandKind::PageHeader);
        if (pageNumber == 1)
            printAll(BandKind::Title);
        printAll(BandKind::ColumnHeader);
        columnTop = y;
    }

    void finishPage(bool last)
    {
        if (!last || report.page.lastPageFooter) {
            y = bottom();
            // The footer reads the row of its page, not the one whose band did not fit.
            const QVariantHash *row = context.mainRow;
            const DataSource *source = context.bandSource;
            if (hasPageRow)
                context.mainRow = &pageRow;
            context.bandSource = main;
            for (Band *footer : bands(BandKind::PageFooter)) {
                print(*footer, false);
                layout.resetTotals(*footer);
            }
            context.mainRow = row;
            context.bandSource = source;
        }
        out->addPage(page);
        page = Page();
    }

    void printAll(BandKind kind)
    {
        for (Band *band : bands(kind))
            print(*band, false);
    }

    double bottom() const { return size.height() - report.page.marginBottom - footerHeight; }

    // Keeps the main table's row of a band that shows on the page, for the page footer to read.
    void notePageRow(BandKind kind, double height)
    {
        if (footerHeight <= 0 || height <= 0 || !columnar(kind))
            return;
        if (context.mainRow)
            pageRow = *context.mainRow;
        else if (main && !main->eof())
            pageRow = snapshot(*main);
        else
            return;
        hasPageRow = true;
    }

    // Moves to the next column, or to a new page when the last column is full.
    void breakPage(BandKind kind)
    {
        if (columnar(kind) && column + 1 < columns) {
            ++column;
            y = columnTop;
            return;
        }
        finishPage(false);
        startPage();
    }

    PlacedBand lay(const Band &band)
    {
        const bool flows = columnar(band.kind);
        const double x = flows ? left + column * (columnWidth + report.page.columnSpace) : left;
        return layout.layout(band, context, x, y, flows ? columnWidth : fullWidth);
    }

    // Runs the handler, lays the band out and places it, breaking the page first when it does
    // not fit (or asks for a new page) and `mayBreak`. Then its child bands. Returns whether it
    // printed.
    bool print(Band &band, bool mayBreak)
    {
        bool printIt = true;
        if (handler)
            handler(band, printIt);
        if (!printIt || !stopped.isEmpty())
            return false;
        PlacedBand placed = lay(band);
        const bool used = y > columnTop + 1e-9;
        if (mayBreak && used && (band.newPage || y + placed.rect.height() > bottom() + 1e-9)) {
            // The page's footer and the next page's header may fill elements of this band for their
            // own row: it prints as its handler left it.
            const Band filled = band;
            breakPage(band.newPage ? BandKind::Title : band.kind); // a new page, never the next column
            band = filled;
            placed = lay(band); // the page number may have changed
        }
        y += placed.rect.height();
        notePageRow(band.kind, placed.rect.height());
        page.bands.push_back(std::move(placed));
        for (Band *child : bands(BandKind::Child, &band))
            print(*child, mayBreak);
        return true;
    }

    void printSubDetails(const Band &master)
    {
        for (Band *sub : bands(BandKind::SubDetail, &master)) {
            DataSource *source = data.find(sub->dataSet);
            if (!source)
                continue;
            context.bandSource = source;
            Pass pass;
            for (source->first(); readOn(*source, sub->dataSet) && goesOn(pass, *sub, *source); source->next())
                print(*sub, true);
        }
        context.bandSource = main;
    }

    void printFooters(size_t fromGroup)
    {
        for (size_t g = groups.size(); g-- > fromGroup;)
            for (Band *footer : bands(BandKind::GroupFooter, groups[g].header)) {
                print(*footer, true);
                layout.resetTotals(*footer);
            }
    }

    // A group header never ends a page without a row of its group: when the headers that start
    // and the row under them do not fit below what the page holds, they move on together.
    void keepHeadersWithRow(size_t fromGroup)
    {
        if (fromGroup >= groups.size() || y <= columnTop + 1e-9)
            return;
        double needed = lay(*detail).rect.height();
        for (size_t g = fromGroup; g < groups.size(); ++g)
            needed += lay(*groups[g].header).rect.height();
        if (y + needed > bottom() + 1e-9)
            breakPage(BandKind::GroupHeader);
    }

    // Whether `source` stands on a row to print: not past its last, and not where a read failed,
    // which stops the run (the pages printed until then are not the report).
    bool readOn(const DataSource &source, const QString &dataSet)
    {
        const QString failure = source.readFailure();
        if (!failure.isEmpty() && stopped.isEmpty())
            stopped = QStringLiteral("no se pudieron leer las filas de \"%1\": %2").arg(dataSet, failure);
        return failure.isEmpty() && !source.eof();
    }

    // Whether the run goes on to print the band on its table's row: not once it stopped, and it
    // stops when the row is one the band printed in this pass.
    bool goesOn(Pass &pass, const Band &band, const DataSource &source)
    {
        if (!stopped.isEmpty())
            return false;
        if (pass.reached(source))
            return true;
        stopped = QStringLiteral("la banda \"%1\" vuelve a una fila de \"%2\" que ya imprimió.").arg(band.name, band.dataSet);
        return false;
    }

    void runDetail()
    {
        if (!detail || !main)
            return;
        for (Band *header : bands(BandKind::GroupHeader))
            groups.push_back({header, Expression::parse(header->expression), {}});
        const bool keepLastRow = !bands(BandKind::GroupFooter).empty();
        QVariantHash lastRow;
        bool firstRow = true;
        Pass pass;
        for (main->first(); readOn(*main, detail->dataSet) && goesOn(pass, *detail, *main); main->next()) {
            context.bandSource = main;
            size_t changed = firstRow ? 0 : groups.size();
            for (size_t g = 0; g < groups.size(); ++g) {
                const QVariant key = groups[g].expression.evaluate(context);
                if (changed == groups.size() && key != groups[g].key)
                    changed = g;
                groups[g].key = key;
            }
            if (!firstRow && changed < groups.size()) {
                context.mainRow = &lastRow;
                printFooters(changed);
                context.mainRow = nullptr;
            }
            keepHeadersWithRow(changed);
            for (size_t g = changed; g < groups.size(); ++g)
                print(*groups[g].header, true);
            ++context.detailNumber;
            if (print(*detail, true)) {
                layout.accumulate(report.bands, context);
                printSubDetails(*detail);
            }
            if (keepLastRow)
                lastRow = snapshot(*main);
            firstRow = false;
        }
        if (!firstRow && stopped.isEmpty()) {
            context.mainRow = &lastRow;
            printFooters(0);
            context.mainRow = nullptr;
        }
    }

    int run(PageConsumer &consumer)
    {
        out = &consumer;
        beginRun();
        const std::vector<Band *> details = bands(BandKind::Detail);
        detail = details.empty() ? nullptr : details.front();
        main = detail ? data.find(detail->dataSet) : nullptr;
        context.mainName = detail ? detail->dataSet : QString();
        context.bandSource = main;
        if (main)
            main->first();
        const bool hasRows = main && readOn(*main, context.mainName);
        if (!stopped.isEmpty()) {
            out = nullptr;
            return -1;
        }
        if (!hasRows && !report.page.printIfEmpty)
            return 0;
        groups.clear();
        startPage();
        runDetail();
        if (!stopped.isEmpty()) {
            out = nullptr;
            return -1;
        }
        context.mainRow = nullptr;
        for (Band *summary : bands(BandKind::Summary))
            print(*summary, true);
        finishPage(true);
        out = nullptr;
        return stopped.isEmpty() ? pageNumber : -1;
    }

    struct Group {
        Band *header;
        Expression expression;
        QVariant key;
    };

    Report &report;
    const ReportData &data;
    BandHandler handler;
    BandLayout layout;
    RowContext context;
    PageConsumer *out = nullptr;
    Band *detail = nullptr; // the first enabled detail band: the one that runs over the main table
    DataSource *main = nullptr;
    std::vector<Group> groups;
    QVariantHash pageRow; // the main row of the last band shown on the page
    bool hasPageRow = false;
    Page page;
    QSizeF size;
    double left = 0, fullWidth = 0, columnWidth = 0, footerHeight = 0, y = 0, columnTop = 0;
    int column = 0;
    int columns = 1;
    int pageNumber = 0;
    QString stopped; // why the run stopped; empty while it goes on
};

ReportRunner::ReportRunner(Report &report, const ReportData &data) : d(std::make_unique<Private>(report, data)) {}
ReportRunner::~ReportRunner() = default;

void ReportRunner::setBandHandler(BandHandler handler) { d->handler = std::move(handler); }
void ReportRunner::setPictureFolder(const QString &folder) { d->layout.setPictureFolder(folder); }
int ReportRunner::run(PageConsumer &out) { return d->run(out); }
QString ReportRunner::stopReason() const { return d->stopped; }
void ReportRunner::stop(const QString &reason) { d->stopped = reason; }

QVariant ReportRunner::evaluate(const QString &expression) const
{
    return Expression::parse(expression).evaluate(d->context); // invalid when it is no expression
}

} // namespace report
