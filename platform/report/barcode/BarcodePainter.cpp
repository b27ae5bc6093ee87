#include "platform/report/barcode/Barcode.h"

#include <QPainter>

namespace report {

void paintBarcode(QPainter &painter, const QRectF &rect, const BarcodePattern &pattern, const QColor &color)
{
    if (pattern.isEmpty() || rect.isEmpty())
        return;
    const qreal module = rect.width() / pattern.moduleCount();
    qreal x = rect.left() + pattern.quietZone * module;
    painter.save();
    // Bars edge to edge: smoothing would grey the edges a scanner has to find.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (qsizetype i = 0; i < pattern.widths.size(); ++i) {
        const qreal width = pattern.widths.at(i) * module;
        if (i % 2 == 0)
            painter.fillRect(QRectF(x, rect.top(), width, rect.height()), color);
        x += width;
    }
    painter.restore();
}

} // namespace report
