#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace ui {

// Where a window stands while the window manager frames it (between its show and its first
// exposure). What the platform reports meanwhile is passing: a size the window had before the
// program laid it out, the frame's corner before the manager moves it, a frame measured against
// them. So while framed the window stands, for the program, where the program placed it and at
// the size it gave it (`placement()`), and what it fits to the screen is that.
//
// A window the program resizes while framed (its lists fill, its text changes, just after it
// shows) keeps that place too. A manager may apply a request that reaches it while it frames the
// window as if the window stood at the screen's corner, and the window stays there; so once the
// window is exposed, its place and size are asked for again, after that request. A window left
// alone while framed is not asked for anything.
class PlacementAfterFraming : public QObject
{
public:
    explicit PlacementAfterFraming(QWidget *window);

    // Where the window stands and its size: while framed, as the program last gave them; else as
    // the platform reports them.
    QRect placement() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void askAgain();

    QWidget *window_;
    // The window's geometry (its client area), leaving out what the platform reports while it is framed.
    QRect placed_;
    // From the window's show to its first exposure.
    bool framing_ = false;
    bool resizedWhileFramed_ = false;
};

} // namespace ui
