#pragma once

#include "platform/report/model/Page.h"

#include <QPainter>

class QPageLayout;
class QPagedPaintDevice;

namespace report {

// Paints pages one after another on a paged device (a PDF writer, a printer), each on a sheet
// of its own layout: the one drawing loop of PDF output and printing.
class DeviceOutput
{
public:
    explicit DeviceOutput(QPagedPaintDevice &device) : m_device(device) {}

    // Paints `page` on a new sheet of `layout`; false when the device cannot start painting.
    bool paint(const Page &page, const QPageLayout &layout);
    // Ends the painting; a device that has no sheet yet gets one blank sheet when `blankSheet`.
    // False when the device cannot start.
    bool end(bool blankSheet);

private:
    QPagedPaintDevice &m_device;
    QPainter m_painter;
};

} // namespace report
