/*
 * Runs a numbered list through ReportRunner and shows the resulting pages in a PreviewWindow,
 * which the tests then operate as a user would. Widgets and actions are found by their object
 * names, so renaming one in the window breaks these tests. The first three tests hand finished
 * pages to the window; the last one goes through a TemplateLoader and PreviewWindow::preview. The
 * row counts are chosen around the 27 rows that fit on a page, and the expected page totals follow
 * from them. Events have to be processed between showing or resizing a window and measuring it.
 */
#include "platform/report/data/MemorySource.h"
#include "platform/report/render/PageCollector.h"
#include "platform/report/render/ReportRunner.h"
#include "platform/report/TemplateLoader.h"
#include "platform/report/preview/PreviewWindow.h"
#include "platform/ui/ScriptedAnswers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace report;

namespace {

// A list of `rows` numbered lines, each 10 mm high: 27 fit on an A4 page between its margins
// and the 6 mm page footer.
Report numberedList()
{
    Report report;
    report.title = QStringLiteral("Lista numerada");
    Element number;
    number.kind = ElementKind::DataField;
    number.dataField = QStringLiteral("N");
    Band detail;
    detail.name = QStringLiteral("Detalle");
    // The band finds its rows by this name, so the data added to the report must be registered
    // under it. The loader test registers it in capitals and still gets its pages, so case does
    // not matter.
    detail.dataSet = QStringLiteral("Numeros");
    detail.elements = {number};
    Element page;
    page.kind = ElementKind::SystemData;
    Band footer;
    footer.kind = BandKind::PageFooter;
    footer.height = 6;
    footer.elements = {page};
    report.bands = {detail, footer};
    return report;
}

MemorySource numbers(int rows)
{
    MemorySource source({QStringLiteral("N")});
    for (int i = 1; i <= rows; ++i)
        source.append({i});
    return source;
}

// The pages of the list over `count` rows.
std::vector<Page> numberedPages(int count)
{
    // The report, the rows and the data are locals that must live until the run ends, because
    // ReportData is given only the address of the rows.
    Report report = numberedList();
    MemorySource rows = numbers(count);
    ReportData data;
    data.add(QStringLiteral("Numeros"), &rows);
    PageCollector pages;
    ReportRunner(report, data).run(pages);
    // The explicit move is needed because this is a member of a local and not the local itself; a
    // plain return would copy the pages.
    return std::move(pages.pages);
}

QAction *action(QWidget &window, const char *name)
{
    return window.findChild<QAction *>(QString::fromLatin1(name));
}

} // namespace

TEST(PreviewWindow, ShowsEveryPageAndMovesBetweenThem)
{
    // 60 rows fill two pages of 27 and leave 6 for a third.
    PreviewWindow window(numberedPages(60), QStringLiteral("Lista numerada"));
    window.resize(800, 600);
    window.show();
    // Lets the pending show and resize events reach the window, so that the zoom read below
    // belongs to the 800 x 600 size.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.pageCount(), 3);
    auto *label = window.findChild<QLabel *>(QStringLiteral("pageLabel"));
    EXPECT_EQ(label->text(), QStringLiteral("Página 1 de 3"));
    action(window, "actionLast")->trigger();
    EXPECT_EQ(window.currentPage(), 3);
    // Moving on from the last page has no effect: the number neither passes 3 nor wraps to 1.
    action(window, "actionNext")->trigger();
    EXPECT_EQ(window.currentPage(), 3);
    action(window, "actionPrevious")->trigger();
    EXPECT_EQ(label->text(), QStringLiteral("Página 2 de 3"));
    action(window, "actionFirst")->trigger();
    EXPECT_EQ(window.currentPage(), 1);

    // The page's width fills the view; a percentage is a fixed scale. The list runs: page
    // width, whole page, 50 %, 75 %, 100 %, 150 %, 200 %.
    const double pageWidth = window.zoom();
    auto *zoomBox = window.findChild<QComboBox *>(QStringLiteral("zoomBox"));
    // End picks the last entry of the list, 200 %, which gives a zoom of 2.0.
    QTest::keyClick(zoomBox, Qt::Key_End);
    EXPECT_DOUBLE_EQ(window.zoom(), 2.0);
    // Home and then Down reach the second entry whatever was chosen before. In a view wider than
    // it is tall, an upright page must shrink further to show its full height than to fill the
    // width.
    QTest::keyClick(zoomBox, Qt::Key_Home);
    QTest::keyClick(zoomBox, Qt::Key_Down);
    EXPECT_EQ(zoomBox->currentText(), QStringLiteral("Página entera"));
    EXPECT_LT(window.zoom(), pageWidth);
}

// "Ancho de página" fits the page's width in the window: no scrolling sideways, also when the
// page, taller than the view, brings a vertical scroll bar; the page fills the width nearly whole.
TEST(PreviewWindow, PageWidthFitsThePageAcrossTheWindow)
{
    // Two sizes wider than tall and one taller than wide; each gets a new window, so no zoom or
    // scroll state carries over.
    for (const QSize size : {QSize(800, 600), QSize(1280, 700), QSize(600, 900)}) {
        PreviewWindow window(numberedPages(60), QStringLiteral("Lista numerada"));
        window.resize(size);
        window.show();
        QCoreApplication::processEvents();
        window.setZoom(PreviewWindow::ZoomMode::PageWidth);
        // The zoom can change whether the vertical scroll bar is needed, and that bar takes width
        // from the view. Measuring waits until this has settled.
        QCoreApplication::processEvents();
        auto *scroll = window.findChild<QScrollArea *>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << size.width() << "x" << size.height();
        EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
        // Up to 20 pixels may stay unused; without this lower bound a tiny page would pass the two
        // checks above.
        EXPECT_GE(scroll->widget()->width(), scroll->viewport()->width() - 20);
    }
}

// The export action does not return until its modal dialog closes, so the answer is scheduled
// first and runs inside the dialog's own event loop. The same window then serves four successful
// exports and one that fails.
TEST(PreviewWindow, ExportsInTheFormatChosenInTheDialogOrSaysWhyNot)
{
    PreviewWindow window(numberedPages(60), QStringLiteral("Lista numerada"));
    window.show();
    // Answers the export dialog that is about to open with `file` under `filter`.
    auto chooseWhenShown = [](const QString &file, const QString &filter) {
        // The strings are captured by value because the timer fires after chooseWhenShown has
        // returned.
        QTimer::singleShot(0, [file, filter] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // A failed assertion here leaves only the lambda, not the test around it.
            ASSERT_NE(dialog, nullptr);
            dialog->selectNameFilter(filter);
            dialog->selectFile(file);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
        });
    };
    const QString pdf = QStringLiteral("Documento PDF (*.pdf)");
    const QString csv = QStringLiteral("Valores separados por comas (*.csv)");

    // Collects the messages the window shows during the exports: none is expected after the four
    // good cases, and exactly one after the bad path.
    ui::ScriptedAnswers answers;
    QTemporaryDir dir;
    // A name typed without an extension gets that of the filter chosen; one with it keeps it.
    const struct {
        const char *typed;
        const QString &filter;
        const char *written;
        // The first bytes expected in the file. Empty marks a CSV case, which is checked by its
        // line count instead.
        QByteArray start;
    } cases[] = {
        {"lista.csv", csv, "lista.csv", ""},
        {"boletas-pf", pdf, "boletas-pf.pdf", "%PDF"},
        {"lista", csv, "lista.csv", ""},
        {"informe.pdf", pdf, "informe.pdf", "%PDF"},
    };
    for (const auto &c : cases) {
        // Two cases write lista.csv; without the removal the second could pass on the file left by
        // the first.
        QFile::remove(dir.filePath(QString::fromLatin1(c.written)));
        chooseWhenShown(dir.filePath(QString::fromLatin1(c.typed)), c.filter);
        action(window, "actionExport")->trigger();
        QFile file(dir.filePath(QString::fromLatin1(c.written)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.typed;
        const QByteArray written = file.readAll();
        EXPECT_TRUE(written.startsWith(c.start)) << c.typed;
        if (c.start.isEmpty()) {
            // One line ending for each of the 60 rows: the footers of the three pages add no lines
            // to the CSV.
            EXPECT_EQ(written.count("\r\n"), 60) << c.typed;
        }
        // When an extension was added, nothing may be left under the bare name as well.
        if (qstrcmp(c.typed, c.written) != 0) {
            EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromLatin1(c.typed)))) << c.typed;
        }
    }
    EXPECT_TRUE(answers.messages().isEmpty());

    // The folders no/hay do not exist and the export does not create them, so the file cannot be
    // opened for writing.
    const QString nowhere = dir.filePath(QStringLiteral("no/hay/carpeta.csv"));
    chooseWhenShown(nowhere, csv);
    action(window, "actionExport")->trigger();
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.last().kind, ui::MessageKind::Error);
    EXPECT_TRUE(answers.last().text.startsWith(QStringLiteral("No se pudo escribir el archivo"))) << qPrintable(answers.last().text);
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST(PreviewWindow, LoaderPreviewIsMaximisedNotModalAndReportsItsClosing)
{
    TemplateLoader loader;
    loader.setReport(numberedList());
    // One row more than a page holds, so the preview must have two pages.
    MemorySource rows = numbers(28);
    loader.data().add(QStringLiteral("NUMEROS"), &rows);
    int closed = 0;
    loader.setAfterPreview([&] { ++closed; });
    // QPointer turns null when the window is destroyed, which lets the last check tell deleted
    // from merely hidden.
    QPointer<PreviewWindow> window = PreviewWindow::preview(loader, QStringLiteral("BOLETAS Torre Norte"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    // Where no window manager maximises it, the window keeps its normal geometry: that fills the
    // screen too.
    EXPECT_EQ(window->normalGeometry(), window->screen()->availableGeometry());
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("BOLETAS Torre Norte"));
    EXPECT_EQ(window->pageCount(), 2);
    EXPECT_EQ(closed, 0);
    action(*window, "actionClose")->trigger();
    // Deferred deletions wait for an event loop, and none is running here, so they are delivered
    // by hand before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(window.isNull());
}
