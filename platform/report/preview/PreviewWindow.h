#pragma once

#include "platform/report/export/ExportFilter.h"
#include "platform/report/model/Page.h"

#include <QMainWindow>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QScrollArea;

namespace report {

class PageView;
class TemplateLoader;

// The print preview: pages back and forth, zoom (a percentage, the page's width or the whole
// page), printing through the print dialog, and export to a file. It keeps the laid-out pages,
// not pictures of them. Closing it runs the `closed` callback.
class PreviewWindow : public QMainWindow
{
    Q_OBJECT
public:
    PreviewWindow(std::vector<Page> pages, const QString &title, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // Runs `loader`'s report and shows its preview maximised and not modal; the window deletes
    // itself on closing and then tells the loader (its after-preview handler). A run that stops
    // shows nothing: nullptr, with its message in `error`.
    static PreviewWindow *preview(TemplateLoader &loader, const QString &caption, QWidget *parent = nullptr,
                                  QString *error = nullptr);
    // Shows the preview maximised and modal for the whole program, and returns when it closes.
    void showModal();
    // Shows the preview maximised, also where no window manager maximises it, in front of the
    // program's other windows and active.
    void showMaximizedOnScreen();

    // What the exports take beyond the format.
    void setExportSettings(ExportSettings settings) { m_exportSettings = std::move(settings); }

    void setClosedCallback(std::function<void()> callback) { m_closed = std::move(callback); }

    int pageCount() const { return int(m_pages.size()); }
    const std::vector<Page> &pages() const { return m_pages; }
    int currentPage() const { return m_current + 1; }
    void showPage(int number); // from 1

    enum class ZoomMode { Percent, PageWidth, WholePage };
    void setZoom(ZoomMode mode, int percent = 100);
    double zoom() const;

    // Writes the kept pages into a file; false with a message in `error` on failure.
    bool exportTo(ExportFormat format, const QString &path, QString *error = nullptr);

    void print();
    void exportWithDialog();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildToolBar();
    void bringToFront();
    void applyZoom();

    std::vector<Page> m_pages;
    QString m_title;
    int m_current = 0;
    ZoomMode m_zoomMode = ZoomMode::PageWidth;
    int m_percent = 100;
    PageView *m_view = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoomBox = nullptr;
    std::function<void()> m_closed;
    ExportSettings m_exportSettings;
};

} // namespace report
