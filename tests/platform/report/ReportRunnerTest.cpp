/*
 * Runs reports over in-memory rows and checks the pages that come out: band order, totals, page
 * breaks, the band handler and the reasons for stopping. A ReportRunner walks the sources bound by
 * name in ReportData and hands its pages either to a PageCollector, whose bands and texts are
 * compared, or to an ExportFilter, which writes a file. With a filter, finish() has to follow
 * run() for the file to appear. The exported files are then compared with golden files or read
 * back with the poppler tools.
 */
#include "SampleReport.h"

#include "platform/report/export/ExportFilter.h"
#include "platform/report/render/PageCollector.h"
#include "platform/report/render/ReportRunner.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

// Runs `report` with `rows` as its main table and returns the collected pages; an empty handler
// leaves the bands as they are. It also checks that the count run() returns matches the pages
// handed over, so a stopped run (-1) fails in here.
std::vector<Page> runSample(Report &report, MemorySource &rows, ReportRunner::BandHandler handler = {})
{
    ReportData data;
    data.add(QStringLiteral("SALDOS"), &rows); // bound by name without regard to case
    ReportRunner runner(report, data);
    runner.setBandHandler(std::move(handler));
    PageCollector pages;
    const int count = runner.run(pages);
    EXPECT_EQ(count, int(pages.pages.size()));
    return pages.pages;
}

// Flattens the pages in the order page, band, item, so a comparison of the lists also checks the
// printing order.
QStringList texts(const std::vector<Page> &pages)
{
    QStringList out;
    for (const Page &page : pages)
        for (const PlacedBand &band : page.bands)
            for (const PlacedItem &item : band.items)
                out << item.element.text;
    return out;
}

// The balances report with a sub-detail band "Lineas" over the table "Lineas".
Report balancesWithLines()
{
    Report report = sample::balancesReport();
    Band lines;
    lines.kind = BandKind::SubDetail;
    // The name is what a band handler and a stop message show; dataSet is the name its rows are
    // bound under in ReportData.
    lines.name = QStringLiteral("Lineas");
    lines.height = 5;
    lines.dataSet = QStringLiteral("Lineas");
    report.bands.push_back(lines);
    return report;
}

} // namespace

TEST(ReportRunner, PrintsGroupsTotalsAndFootersInOrder)
{
    Report report = sample::balancesReport();
    MemorySource rows = sample::balancesRows();
    const std::vector<Page> pages = runSample(report, rows);
    ASSERT_EQ(pages.size(), 1u);
    // The group totals start again at each building while the grand total runs on: 1,234.50 -
    // 20.00 + 0.00 = 1,214.50, then 1,000,000.00 + 99.99 = 1,000,099.99, and both together make
    // 1,001,314.49.
    const QStringList expected{"Saldos de propietarios", "Código", "Propietario", "Unidad", "Saldo",
                               "Edificio 7", "7001", "Peña, Martín", "1º A", "1,234.50",
                               "7002", "Gómez \"Tito\"", "1º B", "-20.00", "7003", "Lucía Ibáñez", "PB", "0.00",
                               "Propietarios: 3", "1,214.50",
                               "Edificio 12", "12001", "Zárate S.A.", "Local 1", "1,000,000.00",
                               "12002", "Ruiz <y> Cía", "2º", "99.99", "Propietarios: 2", "1,000,099.99",
                               "TOTAL GENERAL:", "1,001,314.49", "Pág. 1"};
    EXPECT_EQ(texts(pages), expected);
    // The page footer stands at the foot of the page.
    const PlacedBand &footer = pages[0].bands.back();
    EXPECT_EQ(footer.kind, BandKind::PageFooter);
    // The A4 page is 297 mm high and its last 10 mm stay free.
    EXPECT_DOUBLE_EQ(footer.rect.bottom(), 297 - 10);
}

// A second run of the same runner has to rewind the rows and clear its totals and page number;
// with totals left over, the grand total would print as 2,002,628.98 in place of 1,001,314.49.
TEST(ReportRunner, RunningAgainGivesTheSamePages)
{
    Report report = sample::balancesReport();
    MemorySource rows = sample::balancesRows();
    ReportData data;
    data.add(QStringLiteral("Saldos"), &rows);
    ReportRunner runner(report, data);
    PageCollector first, second;
    runner.run(first);
    runner.run(second);
    EXPECT_EQ(texts(second.pages), texts(first.pages));
}

TEST(ReportRunner, BreaksPagesAndRepeatsHeadersWithPageNumbers)
{
    Report report = sample::balancesReport();
    report.page.paper = PaperSize::Custom;
    report.page.height = 70; // room for the title, the header and a few bands per page
    MemorySource rows = sample::balancesRows();
    const std::vector<Page> pages = runSample(report, rows);
    // With fewer pages the checks below would hardly test a break, so the count is required first.
    ASSERT_GE(pages.size(), 3u);
    for (const Page &page : pages) {
        // The title opens page 1 only; later pages open with the repeated column header.
        EXPECT_EQ(page.bands.front().kind, page.number == 1 ? BandKind::Title : BandKind::ColumnHeader);
        EXPECT_EQ(page.bands.back().items.front().element.text, QStringLiteral("Pág. %1").arg(page.number));
        // The page is 70 mm high and keeps 10 mm free at the foot, so no band may end below 60 mm;
        // the small tolerance absorbs rounding in the added heights.
        for (const PlacedBand &band : page.bands)
            EXPECT_LE(band.rect.bottom(), 70 - 10 + 1e-9) << qPrintable(band.name);
    }
    // The grand total belongs to the end of the report and must not repeat with the headers.
    EXPECT_EQ(texts(pages).filter(QStringLiteral("TOTAL GENERAL:")).size(), 1);
}

TEST(ReportRunner, AGroupHeaderNeverEndsAPageWithoutARow)
{
    // Page one holds the title, the header, the first group and its footer down to 55 mm; its
    // bands may go down to 64 mm: the second group's header (7 mm) would fit, its first row not.
    Report report = sample::balancesReport();
    // The page's own height counts only with a custom paper size, so both are set.
    report.page.paper = PaperSize::Custom;
    report.page.height = 80;
    MemorySource rows = sample::balancesRows();
    const std::vector<Page> pages = runSample(report, rows);
    ASSERT_GE(pages.size(), 2u);
    for (const Page &page : pages)
        for (size_t i = 0; i < page.bands.size(); ++i)
            if (page.bands[i].kind == BandKind::GroupHeader) {
                // Stops the test before the next line could index past the last band.
                ASSERT_LT(i + 1, page.bands.size()) << "page " << page.number;
                // A header left alone would still have the page footer after it, so the kind of
                // the next band is checked and not just that one exists. In numbers: 55 + 7 = 62
                // mm fits within 64, but the row after it does not, so header and row move on
                // together.
                EXPECT_EQ(page.bands[i + 1].kind, BandKind::Detail) << "page " << page.number;
            }
    // Band 0 of the second page is the column header, so the group that moved is band 1.
    EXPECT_EQ(pages[1].bands[1].items.front().element.text, QStringLiteral("Edificio 12"));
}

// The handler sees each band before it is printed: clearing `print` drops it, and texts written
// into its elements are the ones that appear.
TEST(ReportRunner, HandlerVetoHidesBandAndMayFillElements)
{
    Report report = sample::balancesReport();
    MemorySource rows = sample::balancesRows();
    int details = 0;
    const std::vector<Page> pages = runSample(report, rows, [&](Band &band, bool &print) {
        // The name is tested first, so `details` counts only detail bands; the second one is the
        // row of 7002.
        if (band.name == u"Detalle" && ++details == 2)
            print = false;
        if (band.name == u"BandaTitulo")
            band.elements[0].text = QStringLiteral("Título puesto por el programa");
    });
    const QStringList all = texts(pages);
    EXPECT_FALSE(all.contains(QStringLiteral("7002")));
    EXPECT_TRUE(all.contains(QStringLiteral("7003")));
    EXPECT_TRUE(all.contains(QStringLiteral("Título puesto por el programa")));
    // A vetoed row is not counted either.
    EXPECT_TRUE(all.contains(QStringLiteral("Propietarios: 2")));
    EXPECT_TRUE(all.contains(QStringLiteral("1,234.50")));
}

// A band handler that sets its band's table back (as the slip filler keeps a template's table on
// one owner's row) would print pages for ever: the run stops as soon as a data band comes back to
// a row it printed in its pass, hands no more pages and says which band. A sub-detail band is
// watched the same way over each master row.
TEST(ReportRunner, ARunStopsWhenABandsTableComesBackToAPrintedRow)
{
    const struct {
        QString band, table;
    } cases[] = {{QStringLiteral("Detalle"), QStringLiteral("Saldos")}, {QStringLiteral("Lineas"), QStringLiteral("Lineas")}};
    // Each case rewinds a different table: the main rows, or the sub-detail's rows, which are
    // walked anew under each main row.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.band.toStdString());
        Report report = balancesWithLines();
        MemorySource rows = sample::balancesRows();
        MemorySource lineRows({QStringLiteral("N")}, {{1}, {2}, {3}});
        ReportData data;
        data.add(QStringLiteral("Saldos"), &rows);
        data.add(QStringLiteral("Lineas"), &lineRows);
        ReportRunner runner(report, data);
        PageCollector pages;
        // First a run without a handler: it ends normally with one page and no reason. Going
        // through the sub-detail's rows once per main row is therefore not taken for a loop.
        EXPECT_EQ(runner.run(pages), 1);
        EXPECT_EQ(runner.stopReason(), QString());

        // Each time the named band is about to print, its table goes back to the first row, so the
        // walk can never get past the second one.
        runner.setBandHandler([&](Band &printed, bool &) {
            if (printed.name == c.band)
                (c.table == u"Lineas" ? lineRows : rows).first();
        });
        // The collector still holds the page of the first run; it is emptied so that the last
        // check sees only what the stopped run handed over.
        pages.pages.clear();
        // -1 tells a stopped run from one that printed no pages, which returns 0.
        EXPECT_EQ(runner.run(pages), -1);
        EXPECT_EQ(runner.stopReason(), QStringLiteral("la banda \"%1\" vuelve a una fila de \"%2\" que ya imprimió.").arg(c.band, c.table));
        EXPECT_TRUE(pages.pages.empty());
    }
}

namespace {

// Rows whose read fails at the `failingMove`-th move (first() is the first): from then on the
// source answers eof() with the reason, as a table whose next read another workstation holds.
class SourceThatStopsReading : public MemorySource
{
public:
    // The rows are copied into the base class, so a temporary source may be passed. A
    // `failingMove` of 0 never fails, because the count is already 1 at the first move.
    SourceThatStopsReading(const MemorySource &rows, int failingMove) : MemorySource(rows), failingMove_(failingMove) {}

    void first() override
    {
        // Every first() starts a new walk: the count and any earlier failure are cleared, and
        // first() itself then counts as move 1. A sub-detail's source therefore counts again for
        // each main row.
        moves_ = 0;
        failure_.clear();
        move([this] { MemorySource::first(); });
    }
    void next() override { move([this] { MemorySource::next(); }); }
    // After a failure eof() looks just like the end of the rows; only readFailure() tells the two
    // apart, so whoever walks the source has to ask it.
    bool eof() const override { return !failure_.isEmpty() || MemorySource::eof(); }
    QString readFailure() const override { return failure_; }

private:
    // Counts a move and carries it out unless it is the failing one. With `failingMove_` 3,
    // first() and one next() work and the second next() fails; later moves leave the position
    // alone until first() clears the failure.
    template<typename Move> void move(Move moveOn)
    {
        if (++moves_ == failingMove_)
            failure_ = QStringLiteral("la tabla está tomada por otro puesto.");
        else if (failure_.isEmpty())
            moveOn();
    }

    int failingMove_;
    int moves_ = 0;
    QString failure_;
};

} // namespace

// A read that fails while the report walks its rows (at the start, half way, in a sub-detail's
// rows) is not the end of the rows: the run stops, hands no pages and says which rows and why, so
// a short report is never printed as whole.
TEST(ReportRunner, ARunStopsWhereARowCouldNotBeRead)
{
    // Move 1 fails before any row is read, move 3 after two main rows, and move 2 of "Lineas"
    // after the first line of a main row.
    const struct {
        const char *name;
        QString failingTable;
        int failingMove;
    } cases[] = {
        {"main rows at first()", QStringLiteral("Saldos"), 1},
        {"main rows half way", QStringLiteral("Saldos"), 3},
        {"a sub-detail's rows", QStringLiteral("Lineas"), 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Report report = balancesWithLines();
        const bool mainFails = c.failingTable == u"Saldos";
        // Only one source fails in each case; the other gets 0 and reads all its rows, so the
        // reason must name the right table.
        SourceThatStopsReading rows(sample::balancesRows(), mainFails ? c.failingMove : 0);
        SourceThatStopsReading lineRows(MemorySource({QStringLiteral("N")}, {{1}, {2}, {3}}), mainFails ? 0 : c.failingMove);
        ReportData data;
        data.add(QStringLiteral("Saldos"), &rows);
        data.add(QStringLiteral("Lineas"), &lineRows);
        ReportRunner runner(report, data);
        PageCollector pages;
        EXPECT_EQ(runner.run(pages), -1);
        EXPECT_EQ(runner.stopReason(),
                  QStringLiteral("no se pudieron leer las filas de \"%1\": la tabla está tomada por otro puesto.").arg(c.failingTable));
        // Pages finished before the failure are held back too, which matters for the case that
        // fails half way.
        EXPECT_TRUE(pages.pages.empty());
    }
}

// With no rows at all the report still prints one page unless printIfEmpty is off. Then the run
// hands over none and returns 0, not -1, as runSample() compares the count.
TEST(ReportRunner, EmptyDataPrintsOnlyWhenAsked)
{
    Report report = sample::balancesReport();
    MemorySource empty({QStringLiteral("EDIFICIO")});
    EXPECT_EQ(runSample(report, empty).size(), 1u);
    report.page.printIfEmpty = false;
    EXPECT_TRUE(runSample(report, empty).empty());
}

TEST(ReportRunner, StretchingMemoGrowsItsBand)
{
    Report report;
    // Five lines of text in a band declared 5 mm high: the band has to grow to more than three
    // times its height to hold them.
    Element memo = sample::label(QStringLiteral("Notas"), QStringLiteral("una\ndos\ntres\ncuatro\ncinco"), 0, 50);
    memo.kind = ElementKind::Memo;
    memo.autoStretch = true;
    report.bands.push_back(sample::band(BandKind::Summary, QStringLiteral("S"), 5, {memo}));
    // A source without columns or rows is enough, since a summary band prints even when there is
    // no data.
    MemorySource none({});
    const std::vector<Page> pages = runSample(report, none);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(pages[0].bands[0].rect.height(), 15.0);
}

TEST(ReportRunner, PdfHoldsTheReportText)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("saldos.pdf"));
    Report report = sample::balancesReport();
    MemorySource rows = sample::balancesRows();
    ReportData data;
    data.add(QStringLiteral("Saldos"), &rows);
    auto filter = ExportFilter::create(ExportFormat::Pdf, pdf, report.title);
    ReportRunner(report, data).run(*filter);
    ASSERT_TRUE(filter->finish());
    const QString text = sample::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Each search starts where the last text was found, so the texts must appear in this order and
    // not merely somewhere.
    qsizetype at = 0;
    for (const char *expected : {"Saldos de propietarios", "Edificio 7", "Peña, Martín", "1,234.50", "Propietarios: 3",
                                 "1,214.50", "Edificio 12", "Ruiz <y> Cía", "1,000,099.99", "TOTAL GENERAL:",
                                 "1,001,314.49", "Pág. 1"}) {
        const qsizetype found = text.indexOf(QString::fromUtf8(expected), at);
        EXPECT_GE(found, 0) << expected << "\n" << qPrintable(text);
        // A text that is missing gives -1; qMax keeps the earlier place, so the remaining texts
        // are still searched from there.
        at = qMax(at, found);
    }
    const QString fonts = sample::run(QStringLiteral("pdffonts"), {pdf});
    EXPECT_FALSE(fonts.isEmpty());
    // pdffonts prints two heading lines before the fonts, and they are skipped.
    for (const QString &line : fonts.split(u'\n').mid(2, -1)) {
        if (!line.trimmed().isEmpty()) {
            EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << "font not embedded: " << qPrintable(line);
        }
    }
}

// Compares whole exports of the balances report, so any change in a format's output shows here and
// its golden file must change with it. PDF is not in the list; other tests read it back through
// the poppler tools.
TEST(ReportRunner, ExportsMatchGoldenFiles)
{
    sample::expectGolden(QStringLiteral("saldos.csv"), sample::exportedBalances(ExportFormat::Csv));
    sample::expectGolden(QStringLiteral("saldos.txt"), sample::exportedBalances(ExportFormat::Text));
    sample::expectGolden(QStringLiteral("saldos.html"), sample::exportedBalances(ExportFormat::Html));
    sample::expectGolden(QStringLiteral("saldos.xls"), sample::exportedBalances(ExportFormat::Spreadsheet));
    sample::expectGolden(QStringLiteral("saldos.rtf"), sample::exportedBalances(ExportFormat::Rtf));
    sample::expectGolden(QStringLiteral("saldos.xml"), sample::exportedBalances(ExportFormat::Xml));
}

TEST(ReportRunner, FailedOrAbandonedExportsLeaveNoHalfWrittenFile)
{
    for (const ExportFormat format : {ExportFormat::Pdf, ExportFormat::Text, ExportFormat::Csv, ExportFormat::Html,
                                      ExportFormat::Spreadsheet, ExportFormat::Rtf, ExportFormat::Xml}) {
        // Creating the filter and adding a page must cope with a path that cannot be written; the
        // failure is reported by finish(), through its result and the error text.
        auto unwritable = ExportFilter::create(format, QStringLiteral("/nonexistent/dir/x"), QString());
        unwritable->addPage(Page{1, QSizeF(210, 297), {}});
        QString error;
        EXPECT_FALSE(unwritable->finish(&error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("No se pudo escribir el archivo"))) << qPrintable(error);

        // An export given up half way keeps the earlier file of that name as it was.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("salida"));
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("anterior");
        // Closed so that the export works on a complete file, and so that the same object can be
        // opened again for reading below.
        earlier.close();
        {
            // The run hands over its pages, but finish() is never called and the filter is
            // destroyed at the end of this block. That is what an abandoned export looks like.
            Report report = sample::balancesReport();
            MemorySource rows = sample::balancesRows();
            ReportData data;
            data.add(QStringLiteral("Saldos"), &rows);
            auto abandoned = ExportFilter::create(format, path, report.title);
            ReportRunner(report, data).run(*abandoned);
        }
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), QByteArray("anterior"));
        // The folder must list this one file alone, so nothing half written is left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("salida")});
    }
}

TEST(ReportRunner, PdfPagesTakeThePaperAndOrientation)
{
    // Sizes are in points, 72 to the inch: 100 mm is 100 / 25.4 * 72 = 283 and 150 mm is 425.
    // Landscape swaps the sides, so Letter's 612 x 792 becomes 792 x 612.
    const QList<std::tuple<PaperSize, Orientation, QString>> cases{
        {PaperSize::A4, Orientation::Portrait, "595 x 842"},
        {PaperSize::Letter, Orientation::Landscape, "792 x 612"},
        {PaperSize::Legal, Orientation::Portrait, "612 x 1008"},
        {PaperSize::Custom, Orientation::Portrait, "283 x 425"}, // 100 x 150 mm
    };
    for (const auto &[paper, orientation, size] : cases) {
        Report report = sample::balancesReport();
        report.page.paper = paper;
        report.page.orientation = orientation;
        // Set for all papers on purpose: the named ones must ignore these values, and only Custom
        // takes them.
        report.page.width = 100;
        report.page.height = 150;
        MemorySource rows = sample::balancesRows();
        ReportData data;
        data.add(QStringLiteral("Saldos"), &rows);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
        auto out = ExportFilter::create(ExportFormat::Pdf, pdf, report.title);
        ReportRunner(report, data).run(*out);
        ASSERT_TRUE(out->finish());
        const QString info = sample::run(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+") + size))) << qPrintable(info);
    }
}

// A program may name the PDF's producer and the CSV's separator; the PDF stays whole for its
// readers (its pages, text and title), whatever the title holds.
TEST(ReportRunner, ExportSettingsNameThePdfProducerAndTheCsvSeparator)
{
    QTemporaryDir dir;
    Report report = sample::balancesReport();
    // Parentheses and the backslash have a meaning of their own inside a PDF string and must be
    // escaped there; the ñ lies outside ASCII and must survive as well.
    report.title = QStringLiteral("Saldos (año 2024) \\ Peña");
    MemorySource rows = sample::balancesRows();
    ReportData data;
    data.add(QStringLiteral("Saldos"), &rows);
    const ExportSettings settings{u'\t', QStringLiteral("Quor Vendrilo")};
    const QString pdf = dir.filePath(QStringLiteral("saldos.pdf")), csv = dir.filePath(QStringLiteral("saldos.csv"));
    // Both formats get the same settings, and each uses the part that concerns it. The rows are
    // shared too, so the second run has to rewind them.
    for (const auto &[format, path] : {std::pair{ExportFormat::Pdf, pdf}, std::pair{ExportFormat::Csv, csv}}) {
        auto out = ExportFilter::create(format, path, report.title, settings);
        ReportRunner(report, data).run(*out);
        ASSERT_TRUE(out->finish());
    }
    const QString info = sample::run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Producer:\\s+Quor Vendrilo\\n")))) << qPrintable(info);
    // The backslashes here are for the regular expression: pdfinfo has to show the title exactly
    // as it was set, with its parentheses and one backslash.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Saldos \\(año 2024\\) \\\\ Peña\\n")))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << qPrintable(info);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Searches the raw bytes, so the producer must stand in the file as a plain, uncompressed
    // string.
    EXPECT_TRUE(file.readAll().contains("/Producer (Quor Vendrilo)"));
    EXPECT_TRUE(sample::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("Peña, Martín")));

    QFile delimited(csv);
    ASSERT_TRUE(delimited.open(QIODevice::ReadOnly));
    // Only the first line is tested, as values further down such as "Peña, Martín" and "1,234.50"
    // hold commas of their own.
    const QByteArray firstLine = delimited.readLine();
    EXPECT_TRUE(firstLine.contains('\t') && !firstLine.contains(',')) << firstLine.constData();
}
