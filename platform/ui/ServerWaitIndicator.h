#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QLabel;
class QObject;

namespace ui {

// What the user sees while the program waits for the server of data on the user-interface thread
// (db::ServerWait): after ShownAfterMs the window in use says so, with the seconds waited, and
// every window draws what it has pending and what the window system asks it to draw again (it was
// resized or uncovered: ServerWaitRedraw). Only that: no timer, no queued work and no click or key
// of the user's runs inside the wait, so nothing reaches the server through a connection that is
// in the middle of a call. Once the wait is over the notice goes and every window draws itself again,
// the lists with the rows they could not read meanwhile.
class ServerWaitIndicator
{
public:
    static constexpr int ShownAfterMs = 500;

    // Makes the indicator the layer's watcher of waits, and each click or key of the user an action
    // whose waits are one (db::ServerWait::beginAction()): once, as the program starts.
    static void install();
    // The notice on screen now; null while none is.
    static const QLabel *shown();
    // The notice's text after `waitedMs`.
    static QString text(qint64 waitedMs);
    // What `owner` keeps up to date by a timer of its own (a clock): no timer runs inside a wait,
    // so `update` runs at each tick of a wait shown instead, and the window draws it. It goes
    // with `owner`.
    static void keepUpdated(QObject *owner, std::function<void()> update);
};

} // namespace ui
