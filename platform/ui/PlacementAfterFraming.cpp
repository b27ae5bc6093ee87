#include "platform/ui/PlacementAfterFraming.h"

#include <QEvent>
#include <QExposeEvent>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>

namespace ui {

PlacementAfterFraming::PlacementAfterFraming(QWidget *window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
}

bool PlacementAfterFraming::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
            // Its window exists from its first show on.
            if (QWindow *handle = window_->windowHandle())
                handle->installEventFilter(this);
            resizedWhileFramed_ = false;
            placed_ = window_->geometry().topLeft();
            break;
        case QEvent::Move:
            // Only the program's own moves: the manager reports positions of its own while it
            // frames the window, and a person moves a window only once it is seen.
            if (!event->spontaneous())
                placed_ = window_->geometry().topLeft();
            break;
        case QEvent::Resize:
            if (!event->spontaneous() && window_->isVisible() && !window_->testAttribute(Qt::WA_Mapped))
                resizedWhileFramed_ = true;
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Expose && resizedWhileFramed_ && static_cast<QWindow *>(watched)->isExposed()) {
        resizedWhileFramed_ = false;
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
    handle->handle()->setGeometry(QHighDpi::toNativePixels(QRect(placed_, window_->size()), handle));
}

} // namespace ui
