#pragma once

#include <QWidget>

namespace trazel {

// The ruler over the design area: millimetres from the page's left edge, numbered every
// centimetre, scrolled with the area.
class RulerPanel : public QWidget
{
    Q_OBJECT
public:
    explicit RulerPanel(QWidget *parent = nullptr);

    // Pixels per millimetre, and where the page's left edge is in the area's pixels.
    void setScale(double pixelsPerMm, int pageLeft);
    void setScroll(int offset);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_pixelsPerMm = 4;
    int m_pageLeft = 0;
    int m_scroll = 0;
};

} // namespace trazel
