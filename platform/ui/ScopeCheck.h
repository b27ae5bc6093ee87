#pragma once

#include <QString>

#include <functional>

class QApplication;

namespace ui {

// Nothing that waits for the user (a message, an input box, a modal window) may run while a
// transaction scope is open (db::Transaction::anyOpen()): the scope holds the office's write
// lock, and every other workstation's post would wait behind the box and fail while it is up.
// An operation ends its scope, then tells.

// Called before something waits for the user; `what` names it (a title, a text). Inside a scope
// it is a mistake of the program's: the handler installed is told (the tests fail the test), or
// without one it is logged. The box runs all the same: the user must still be told.
void checkNoScopeOpen(const QString &what);

// How many times something waited for the user so far (each checkNoScopeOpen()): what was to be
// told after the current work knows by it whether another message told the work's failure first.
quint64 userWaitsSoFar();

using ScopeBreachHandler = std::function<void(const QString &what)>;
// Installs `handler` (an empty one logs again) and returns the previous one.
ScopeBreachHandler setScopeBreachHandler(ScopeBreachHandler handler);

// Draws what is pending (a status text, a progress count) while an operation works on the
// user-interface thread, keeping out what the user does meanwhile: a click or a key taken now
// would start another operation inside the scope of the one running. The operation disables its
// own command too, for the clicks that reach the window once it is over.
void drawWhileWorking();

// From now on every modal window `application` shows, Qt's own dialogs too, is checked as
// checkNoScopeOpen() checks a box.
void checkModalWindows(QApplication &application);

} // namespace ui
