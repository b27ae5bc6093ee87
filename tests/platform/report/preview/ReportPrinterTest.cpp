/*
 * Prints report pages to PDF files and reads them back with the command line tools pdfinfo and
 * pdftotext, which must be installed for the test to pass. The first half passes collected pages
 * to printPages with a page range; the second lets printReport produce the pages from a loader.
 * Both use the same report and the same row source, which has to be rewound in between.
 */
#include "platform/report/data/MemorySource.h"
#include "platform/report/render/PageCollector.h"
#include "platform/report/render/ReportRunner.h"
#include "platform/report/TemplateLoader.h"
#include "platform/report/preview/ReportPrinter.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

TEST(ReportPrinter, PrintsThePagesOfTheChosenRange)
{
    Report report;
    report.page.orientation = Orientation::Landscape;
    Element line;
    line.kind = ElementKind::Expression;
    // Quoted parts are literal text, [N] is the row's field and PAGENUMBER the page being laid
    // out, so row 4 reads "Renglón 4 de la página 2".
    line.text = QStringLiteral("'Renglón ' + [N] + ' de la página ' + PAGENUMBER");
    line.width = 100;
    Band detail;
    detail.dataSet = QStringLiteral("Numeros");
    detail.height = 50; // three rows per landscape page
    detail.elements = {line};
    report.bands = {detail};
    // Seven rows at three per page give rows 1 to 3, 4 to 6 and 7 alone: three pages.
    MemorySource rows({QStringLiteral("N")}, {{1}, {2}, {3}, {4}, {5}, {6}, {7}});
    ReportData data;
    data.add(QStringLiteral("Numeros"), &rows);
    PageCollector pages;
    ASSERT_EQ(ReportRunner(report, data).run(pages), 3);

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("impreso.pdf")));
    // The range counts from 1 and includes both ends, so two pages are printed.
    printer.setFromTo(2, 3);
    ASSERT_TRUE(printPages(pages.pages, printer));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-box"), printer.outputFileName()});
    ASSERT_TRUE(info.waitForFinished());
    const QString details = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(details.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << qPrintable(details);
    // A4 on its side is 297 x 210 mm, about 841.89 x 595.28 points; the pattern accepts a width of
    // 841 or 842 with any decimals.
    EXPECT_TRUE(details.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12][.0-9]* x 595")))) << qPrintable(details);
    QProcess text;
    // The dash sends the text to standard output instead of a file.
    text.start(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // Row 3 closes page 1, which is outside the range.
    EXPECT_FALSE(printed.contains(QStringLiteral("Renglón 3 ")));
    // Page 2 comes first in the PDF but keeps the number it had in the whole report.
    EXPECT_TRUE(printed.contains(QStringLiteral("Renglón 4 de la página 2")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Renglón 7 de la página 3")));

    // Straight from a loader, without a preview: every page.
    TemplateLoader loader;
    loader.setReport(report);
    // The first run has read the source to its end; this puts it back on row 1 for the second.
    rows.first();
    loader.data().add(QStringLiteral("Numeros"), &rows);
    QPrinter all(QPrinter::HighResolution);
    all.setOutputFormat(QPrinter::PdfFormat);
    all.setOutputFileName(dir.filePath(QStringLiteral("todo.pdf")));
    ASSERT_TRUE(printReport(loader, all));
    QProcess allInfo;
    allInfo.start(QStringLiteral("pdfinfo"), {all.outputFileName()});
    ASSERT_TRUE(allInfo.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(allInfo.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
}
