#pragma once

#include "platform/report/model/Page.h"

#include <QWidget>

namespace report {

// Shows one laid-out page at a zoom factor (1 = the page's real size on the screen).
class PageView : public QWidget
{
    Q_OBJECT
public:
    explicit PageView(QWidget *parent = nullptr);

    void setPage(const Page *page);
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // Device pixels per millimetre at zoom 1.
    double pixelsPerMm() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Page *m_page = nullptr;
    double m_zoom = 1;
};

} // namespace report
