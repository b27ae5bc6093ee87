#include "platform/report/MemorySource.h"
#include "platform/report/PageCollector.h"
#include "platform/report/ReportRunner.h"
#include "platform/report/TemplateLoader.h"
#include "platform/report/preview/PreviewWindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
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

QAction *action(QWidget &window, const char *name)
{
    return window.findChild<QAction *>(QString::fromLatin1(name));
}

} // namespace

TEST(PreviewWindow, ShowsEveryPageAndMovesBetweenThem)
{
    Report report = numberedList();
    MemorySource rows = numbers(60);
    ReportData data;
    data.add(QStringLiteral("Numeros"), &rows);
    PageCollector pages;
    ReportRunner(report, data).run(pages);
    PreviewWindow window(std::move(pages.pages), report.title);
    window.resize(800, 600);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.pageCount(), 3);
    auto *label = window.findChild<QLabel *>(QStringLiteral("pageLabel"));
    EXPECT_EQ(label->text(), QStringLiteral("Página 1 de 3"));
    action(window, "actionLast")->trigger();
    EXPECT_EQ(window.currentPage(), 3);
    action(window, "actionNext")->trigger();
    EXPECT_EQ(window.currentPage(), 3);
    action(window, "actionPrevious")->trigger();
    EXPECT_EQ(label->text(), QStringLiteral("Página 2 de 3"));
    action(window, "actionFirst")->trigger();
    EXPECT_EQ(window.currentPage(), 1);

    // The page's width fills the view; a percentage is a fixed scale.
    const double pageWidth = window.zoom();
    auto *zoomBox = window.findChild<QComboBox *>(QStringLiteral("zoomBox"));
    zoomBox->activated(zoomBox->findText(QStringLiteral("200 %")));
    EXPECT_DOUBLE_EQ(window.zoom(), 2.0);
    zoomBox->activated(zoomBox->findText(QStringLiteral("Página entera")));
    EXPECT_LT(window.zoom(), pageWidth);

    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("lista.csv"));
    ASSERT_TRUE(window.exportTo(ExportFormat::Csv, csv));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\r\n"), 60);
}

TEST(PreviewWindow, LoaderPreviewIsMaximisedNotModalAndReportsItsClosing)
{
    TemplateLoader loader;
    loader.setReport(numberedList());
    MemorySource rows = numbers(28);
    loader.data().add(QStringLiteral("NUMEROS"), &rows);
    int closed = 0;
    loader.setAfterPreview([&] { ++closed; });
    QPointer<PreviewWindow> window = PreviewWindow::preview(loader, QStringLiteral("BOLETAS Torre Norte"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("BOLETAS Torre Norte"));
    EXPECT_EQ(window->pageCount(), 2);
    EXPECT_EQ(closed, 0);
    action(*window, "actionClose")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(window.isNull());
}
