#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace ui {

// A window the program resizes while the window manager is still framing it (between its show
// and its first exposure: a window whose lists fill, or whose text changes, just after it shows)
// keeps the place the program gave it. A manager may apply a request that reaches it while it
// frames the window as if the window stood at the screen's corner, and the window stays there;
// so once the window is exposed (the manager has framed it), its place and size are asked for
// again, after that request. A window left alone while framed is not asked for anything.
class PlacementAfterFraming : public QObject
{
public:
    explicit PlacementAfterFraming(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void askAgain();

    QWidget *window_;
    // Where the program last placed the window (its client area's top left).
    QPoint placed_;
    bool resizedWhileFramed_ = false;
};

} // namespace ui
