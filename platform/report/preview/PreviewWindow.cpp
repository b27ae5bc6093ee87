/*
 * Shows laid-out pages one at a time in a scroll area and passes them on to the printer or to an
 * export filter. The window owns the pages, and the view holds a pointer into that vector, which
 * nothing here changes afterwards. Page moves go through showPage() and zoom choices through
 * setZoom(); both end in applyZoom(), as does a resize, so the scale follows the current page and
 * the room there is. A single callback tells of the closing: closeEvent() runs it, and showModal()
 * wraps it to end its own wait.
 */
#include "platform/report/preview/PreviewWindow.h"

#include "platform/report/render/PageCollector.h"
#include "platform/report/TemplateLoader.h"
#include "platform/report/preview/PageView.h"
#include "platform/report/preview/ReportPrinter.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SaveFileName.h"
#include "platform/ui/ShowMaximized.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>

namespace report {

namespace {

const QList<int> kPercents{50, 75, 100, 150, 200};

struct FileKind {
    ExportFormat format;
    QString filter;
};

// The save dialog lists the filters in this order, and the position of the chosen one picks the
// format.
const QList<FileKind> &fileKinds()
{
    static const QList<FileKind> kinds{
        {ExportFormat::Pdf, QStringLiteral("Documento PDF (*.pdf)")},
        {ExportFormat::Text, QStringLiteral("Texto (*.txt)")},
        {ExportFormat::Csv, QStringLiteral("Valores separados por comas (*.csv)")},
        {ExportFormat::Html, QStringLiteral("Página HTML (*.htm *.html)")},
        {ExportFormat::Spreadsheet, QStringLiteral("Planilla Excel (*.xls)")},
        {ExportFormat::Rtf, QStringLiteral("Texto enriquecido (*.rtf)")},
        {ExportFormat::Xml, QStringLiteral("XML (*.xml)")},
    };
    return kinds;
}

void showError(const QString &text)
{
    ui::MessageBox::ask({ui::MessageKind::Error, QStringLiteral("Error"), text, {{ui::Answer::Ok, QStringLiteral("&Aceptar")}}});
}

} // namespace

PreviewWindow::PreviewWindow(std::vector<Page> pages, const QString &title, QWidget *parent)
    : QMainWindow(parent), m_pages(std::move(pages)), m_title(title)
{
    setWindowTitle(title);
    m_view = new PageView;
    m_scroll = new QScrollArea;
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setWidget(m_view);
    setCentralWidget(m_scroll);
    // Has to come before showPage(), which writes to the page label made there.
    buildToolBar();
    showPage(1);
}

PreviewWindow::~PreviewWindow() = default;

PreviewWindow *PreviewWindow::preview(TemplateLoader &loader, const QString &caption, QWidget *parent, QString *error)
{
    PageCollector pages;
    // Only a negative result counts as failure; any other opens a window, even when no pages came.
    if (loader.run(pages, error) < 0)
        return nullptr;
    auto *window = new PreviewWindow(std::move(pages.pages), caption, parent);
    // The window deletes itself once closed, so the caller must not keep the returned pointer
    // beyond that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The loader is held by reference and must still exist when the window closes.
    window->setClosedCallback([&loader] { loader.previewClosed(); });
    window->showMaximizedOnScreen();
    return window;
}

void PreviewWindow::showModal()
{
    QEventLoop waiting;
    setWindowModality(Qt::ApplicationModal);
    // A callback set earlier is carried into the new one and runs before the wait ends; replacing
    // it outright would lose the notice that preview() arranges for its loader.
    auto closed = std::move(m_closed);
    setClosedCallback([&waiting, closed = std::move(closed)] {
        if (closed)
            closed();
        waiting.quit();
    });
    showMaximizedOnScreen();
    waiting.exec();
}

// A preview opened just as a dialog closes (the payment that prints its order) would otherwise
// stay behind the dialog's parent, which takes the front back once the dialog is gone: the preview
// comes to the front when shown and again after what is pending has been handled.
void PreviewWindow::showMaximizedOnScreen()
{
    ui::showMaximizedOnScreen(this);
    bringToFront();
    // With the window as receiver, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, &PreviewWindow::bringToFront);
}

void PreviewWindow::bringToFront()
{
    raise();
    activateWindow();
}

void PreviewWindow::buildToolBar()
{
    QToolBar *bar = addToolBar(QStringLiteral("Vista previa"));
    bar->setObjectName(QStringLiteral("previewToolBar"));
    bar->setMovable(false);
    auto add = [&](const QString &name, const QString &text, auto slot) {
        QAction *action = bar->addAction(text, this, slot);
        action->setObjectName(name);
        return action;
    };
    add(QStringLiteral("actionFirst"), QStringLiteral("|<"), [this] { showPage(1); })->setToolTip(QStringLiteral("Primera página"));
    // Stepping past either end needs no check here, since showPage() clamps the number.
    add(QStringLiteral("actionPrevious"), QStringLiteral("<"), [this] { showPage(currentPage() - 1); })->setToolTip(QStringLiteral("Página anterior"));
    m_pageLabel = new QLabel;
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    bar->addWidget(m_pageLabel);
    add(QStringLiteral("actionNext"), QStringLiteral(">"), [this] { showPage(currentPage() + 1); })->setToolTip(QStringLiteral("Página siguiente"));
    add(QStringLiteral("actionLast"), QStringLiteral(">|"), [this] { showPage(pageCount()); })->setToolTip(QStringLiteral("Última página"));
    bar->addSeparator();
    m_zoomBox = new QComboBox;
    m_zoomBox->setObjectName(QStringLiteral("zoomBox"));
    m_zoomBox->addItem(QStringLiteral("Ancho de página"));
    m_zoomBox->addItem(QStringLiteral("Página entera"));
    for (int percent : kPercents)
        m_zoomBox->addItem(QStringLiteral("%1 %").arg(percent));
    // This signal comes from the user's choice only, so setZoom() can set the box's index without
    // being called again.
    connect(m_zoomBox, &QComboBox::activated, this, [this](int index) {
        // The two fitting modes come first and the percentages start at entry 2: entry 4 is
        // kPercents[2], 100 %.
        if (index < 2)
            setZoom(index == 0 ? ZoomMode::PageWidth : ZoomMode::WholePage);
        else
            setZoom(ZoomMode::Percent, kPercents[index - 2]);
    });
    bar->addWidget(m_zoomBox);
    bar->addSeparator();
    add(QStringLiteral("actionPrint"), QStringLiteral("Imprimir..."), [this] { print(); });
    add(QStringLiteral("actionExport"), QStringLiteral("Exportar..."), [this] { exportWithDialog(); });
    add(QStringLiteral("actionClose"), QStringLiteral("Cerrar"), [this] { close(); });
}

void PreviewWindow::showPage(int number)
{
    // `number` counts from 1 and m_current from 0. With 5 pages, 0 gives the first page and 9 the
    // last, index 4. Without pages the clamp is left out, as its upper limit would be -1.
    m_current = m_pages.empty() ? 0 : qBound(0, number - 1, pageCount() - 1);
    m_view->setPage(m_pages.empty() ? nullptr : &m_pages[size_t(m_current)]);
    m_pageLabel->setText(QStringLiteral("Página %1 de %2").arg(m_pages.empty() ? 0 : currentPage()).arg(pageCount()));
    applyZoom();
}

void PreviewWindow::setZoom(ZoomMode mode, int percent)
{
    m_zoomMode = mode;
    m_percent = percent;
    // The reverse of the box's handler: 150 % is at index 3 of the list and so at entry 5. The
    // fitting modes need the enumerator values 1 and 2 to land on entries 0 and 1.
    m_zoomBox->setCurrentIndex(mode == ZoomMode::Percent ? 2 + int(kPercents.indexOf(percent)) : int(mode) - 1);
    applyZoom();
}

double PreviewWindow::zoom() const { return m_view->zoom(); }

void PreviewWindow::applyZoom()
{
    if (m_pages.empty())
        return;
    // The page in pixels at zoom 1, so that room divided by page is directly a zoom factor.
    const QSizeF page = m_pages[size_t(m_current)].size * m_view->pixelsPerMm();
    // The room without scroll bars; a page as wide as the view is taller than it, and the
    // vertical bar it brings takes its width from that room.
    const QSize room = m_scroll->maximumViewportSize() - QSize(8, 8);
    double zoom = m_percent / 100.0;
    if (m_zoomMode == ZoomMode::PageWidth) {
        // A4 is about 794 by 1123 pixels at 96 dpi. In a room of 1000 by 800 the zoom is 1.26 and
        // the page 1414 high, so a vertical bar appears; if that is 17 wide, the zoom drops to 983
        // / 794, about 1.24.
        zoom = room.width() / page.width();
        if (page.height() * zoom > room.height())
            zoom = (room.width() - m_scroll->verticalScrollBar()->sizeHint().width()) / page.width();
    } else if (m_zoomMode == ZoomMode::WholePage) {
        // The tighter direction decides: in the same room A4 gets 0.71 from the height, not 1.26
        // from the width.
        zoom = qMin(room.width() / page.width(), room.height() / page.height());
    }
    // A very small window can leave no room at all, or less than none after the subtraction above;
    // the lower limit keeps the zoom positive.
    m_view->setZoom(qMax(0.05, zoom));
}

void PreviewWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Matters to the two fitting modes; a percentage comes out the same as before.
    applyZoom();
}

bool PreviewWindow::exportTo(ExportFormat format, const QString &path, QString *error)
{
    std::unique_ptr<ExportFilter> filter = ExportFilter::create(format, path, m_title, m_exportSettings);
    for (const Page &page : m_pages)
        filter->addPage(page);
    // Success is judged once, after the last page, and not page by page.
    return filter->finish(error);
}

void PreviewWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_title);
    QPrintDialog dialog(&printer, this);
    // Without pages the range is still 1 to 1, not one that ends before it starts.
    dialog.setMinMax(1, qMax(1, pageCount()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    if (!printPages(m_pages, printer, &error))
        showError(error);
}

void PreviewWindow::exportWithDialog()
{
    QStringList filters;
    for (const FileKind &kind : fileKinds())
        filters << kind.filter;
    QString chosen;
    const QString path = ui::askSaveFileName(this, QStringLiteral("Exportar"), QString(), filters, &chosen);
    if (path.isEmpty())
        return;
    // A filter that is not found in the list falls back to the first kind, PDF.
    const qsizetype index = filters.indexOf(chosen);
    QString error;
    if (!exportTo(fileKinds().value(index < 0 ? 0 : index).format, path, &error))
        showError(error);
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    // The base class goes first, and the callback runs only if the close is still accepted after
    // it.
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && m_closed) {
        // Taken out before it runs, so a second close, even one made from inside the callback,
        // does not run it again. After showModal() it refers to an event loop local to that call.
        auto closed = std::move(m_closed);
        m_closed = nullptr;
        closed();
    }
}

} // namespace report
