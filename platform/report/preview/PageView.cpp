/*
 * Paints one page and resizes itself to fit it whenever the page or the zoom changes. The page is
 * only pointed at, so it must outlive its display here; without one the widget shrinks to a single
 * pixel.
 */
#include "platform/report/preview/PageView.h"

#include "platform/report/render/PagePainter.h"

#include <QPainter>

namespace report {

PageView::PageView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(false);
}

void PageView::setPage(const Page *page)
{
    m_page = page;
    resize(sizeHint());
    update();
}

void PageView::setZoom(double zoom)
{
    m_zoom = zoom;
    resize(sizeHint());
    update();
}

double PageView::pixelsPerMm() const { return logicalDpiX() / 25.4; }

QSize PageView::sizeHint() const
{
    if (!m_page)
        return QSize(1, 1);
    // A4 at 96 dpi and zoom 1 gives 794 by 1123 pixels.
    return (m_page->size * pixelsPerMm() * m_zoom).toSize();
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_page)
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    PagePainter(painter, pixelsPerMm() * m_zoom).paint(*m_page);
}

} // namespace report
