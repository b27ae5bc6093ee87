#include "platform/ui/PlacementAfterFraming.h"

#include <QEvent>
#include <QExposeEvent>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>

#include <utility>

namespace ui {

PlacementAfterFraming::PlacementAfterFraming(QWidget *window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
}

QRect PlacementAfterFraming::placement() const
{
    return framing_ ? placed_ : window_->geometry();
}

bool PlacementAfterFraming::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_) {
        // Only the program's own moves and sizes while the window is framed: the manager reports
        // passing ones meanwhile, and a person moves a window only once it is seen.
        const bool kept = !framing_ || !event->spontaneous();
        switch (event->type()) {
        case QEvent::Show:
            // Its window exists from its first show on.
            if (QWindow *handle = window_->windowHandle())
                handle->installEventFilter(this);
            framing_ = true;
            resizedWhileFramed_ = false;
            placed_ = window_->geometry();
            break;
        case QEvent::Move:
            if (kept)
                placed_.moveTopLeft(window_->geometry().topLeft());
            break;
        case QEvent::Resize:
            if (kept)
                placed_.setSize(window_->size());
            if (framing_ && !event->spontaneous())
                resizedWhileFramed_ = true;
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Expose && framing_ && static_cast<QWindow *>(watched)->isExposed()) {
        framing_ = false;
        if (std::exchange(resizedWhileFramed_, false))
            askAgain();
    }
    return false;
}

void PlacementAfterFraming::askAgain()
{
    // A maximized or full-screen window has no place of its own, and a new one would end its state.
    QWindow *handle = window_->windowHandle();
    if (!handle || !handle->handle() || window_->windowState() != Qt::WindowNoState)
        return;
    // Straight to the platform: Qt would send nothing for a geometry it believes it already has.
    handle->handle()->setGeometry(QHighDpi::toNativePixels(placed_, handle));
}

} // namespace ui
