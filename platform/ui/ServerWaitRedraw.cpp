#include "platform/ui/ServerWaitRedraw.h"

#include <QGuiApplication>
#include <QHash>
#include <QRegion>
#include <QWindow>
#include <QtGui/private/qtx11extras_p.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <xcb/xproto.h>

namespace ui {

namespace {

// What the window system asked of each window since the last answer, by the window's X11 id.
struct Asked {
    QHash<xcb_window_t, QSize> sizes;
    QHash<xcb_window_t, QRegion> drawn;
};

// Notes a request to draw or a new size; reads on, taking nothing from the queue.
bool note(xcb_generic_event_t *event, void *asked)
{
    Asked &to = *static_cast<Asked *>(asked);
    switch (event->response_type & ~0x80) {
    case XCB_EXPOSE: {
        const auto *expose = reinterpret_cast<const xcb_expose_event_t *>(event);
        to.drawn[expose->window] += QRect(expose->x, expose->y, expose->width, expose->height);
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto *configure = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
        to.sizes[configure->window] = QSize(configure->width, configure->height);
        break;
    }
    default:
        break;
    }
    return false;
}

QWindow *windowOf(xcb_window_t id)
{
    for (QWindow *window : QGuiApplication::allWindows())
        if (window->handle() && window->winId() == id)
            return window;
    return nullptr;
}

} // namespace

ServerWaitRedraw::ServerWaitRedraw()
{
    if (QX11Info::isPlatformX11())
        reader = QX11Info::generatePeekerId();
}

ServerWaitRedraw::~ServerWaitRedraw()
{
    if (reader >= 0)
        QX11Info::removePeekerId(reader);
}

void ServerWaitRedraw::answer()
{
    if (reader < 0)
        return;
    Asked asked;
    QX11Info::peekEventQueue(note, &asked, QX11Info::PeekFromCachedIndex, reader);
    // Qt hears of a new size and a request to draw as it does when it takes them from the queue,
    // and at once: the window is laid out and drawn now. The position waits for the end of the
    // wait, when Qt takes the same requests from the queue and finds the size already known.
    for (auto size = asked.sizes.cbegin(); size != asked.sizes.cend(); ++size) {
        QWindow *window = windowOf(size.key());
        if (!window || !window->isTopLevel())
            continue;
        const QRect now = window->handle()->geometry();
        if (now.size() != size.value())
            QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
                window, QRect(now.topLeft(), size.value()));
    }
    for (auto drawn = asked.drawn.cbegin(); drawn != asked.drawn.cend(); ++drawn)
        if (QWindow *window = windowOf(drawn.key()))
            QWindowSystemInterface::handleExposeEvent<QWindowSystemInterface::SynchronousDelivery>(window,
                                                                                                   drawn.value());
}

} // namespace ui
