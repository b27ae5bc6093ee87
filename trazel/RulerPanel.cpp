/*
 * Draws a strip of millimetre ticks whose origin follows the page and the scroll; setScale() and
 * setScroll() store the numbers and ask for a repaint, and paintEvent() works from them.
 */
#include "trazel/RulerPanel.h"

#include <QPainter>

namespace trazel {

RulerPanel::RulerPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RulerPanel1"));
    setFixedHeight(sizeHint().height());
}

void RulerPanel::setScale(double pixelsPerMm, int pageLeft)
{
    m_pixelsPerMm = pixelsPerMm;
    m_pageLeft = pageLeft;
    update();
}

void RulerPanel::setScroll(int offset)
{
    m_scroll = offset;
    update();
}

QSize RulerPanel::sizeHint() const { return QSize(2400, 20); }

void RulerPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    QFont font = painter.font();
    font.setPointSize(7);
    painter.setFont(font);
    // At 4 pixels per millimetre, with the page at 20 and a scroll of 60, the origin is -40:
    // millimetre 10 falls at 0 and is the first one drawn.
    const int origin = m_pageLeft - m_scroll;
    for (int mm = 0;; ++mm) {
        const int x = origin + int(mm * m_pixelsPerMm);
        if (x > width())
            break;
        if (x < 0)
            continue;
        const int tick = mm % 10 == 0 ? 10 : mm % 5 == 0 ? 6 : 3;
        painter.drawLine(x, height() - tick, x, height());
        if (mm % 10 == 0 && mm > 0)
            painter.drawText(x + 2, 9, QString::number(mm / 10));
    }
}

} // namespace trazel
