#pragma once

#include <QtGlobal>

namespace ui {

// What the window system asks of the program's windows during a wait shown by ServerWaitIndicator:
// a window resized or uncovered (another program's window moved over it and away) is to be drawn
// again, and nothing takes that request from the window system's queue until the wait is over.
// While it lives, each answer() draws what was asked since the last one, with the size asked;
// every other request (a click, a key, a window closed) stays in the queue, in its order, for
// after the wait. Only the X11 window system asks this: elsewhere a covered window keeps its
// contents, and answer() has nothing to do.
class ServerWaitRedraw
{
public:
    ServerWaitRedraw();
    ~ServerWaitRedraw();
    ServerWaitRedraw(const ServerWaitRedraw &) = delete;
    ServerWaitRedraw &operator=(const ServerWaitRedraw &) = delete;

    void answer();

private:
    qint32 reader = -1; // where this wait has read the queue up to; -1 with nothing to read
};

} // namespace ui
