/*
 * Runs one painter over the whole document: the first paint() begins it, later ones add a sheet,
 * and end() closes it.
 */
#include "platform/report/render/DeviceOutput.h"

#include "platform/report/render/PagePainter.h"

#include <QPagedPaintDevice>

namespace report {

bool DeviceOutput::paint(const Page &page, const QPageLayout &layout)
{
    // Set before the sheet is started, because a layout takes effect from the next page.
    m_device.setPageLayout(layout);
    if (m_painter.isActive())
        m_device.newPage();
    else if (!m_painter.begin(&m_device))
        return false;
    PagePainter(m_painter, m_device.logicalDpiX() / 25.4).paint(page);
    return true;
}

bool DeviceOutput::end(bool blankSheet)
{
    if (!m_painter.isActive()) {
        if (!blankSheet)
            return true;
        if (!m_painter.begin(&m_device))
            return false;
    }
    return m_painter.end();
}

} // namespace report
