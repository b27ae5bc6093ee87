#pragma once

#include <QString>

class QWidget;

namespace ui {

// What the lists on screen could not read (rows not read again after a refresh given up, a
// re-read after a new connection that failed, rows of a new view that could not be read), told
// in one box once the work that read them is over: every text noted meanwhile goes into that box
// once, after the event that noted it, never while a transaction scope is open (it holds the
// office's write lock) nor inside a wait for the server. When another message is up by then, or
// was shown meanwhile (a failed operation's own, whose failure the read came with), that one
// told it and nothing more is said, unless the one up is the list's own window. While the list's
// window opens, the text goes into the opening's one box (FormBase) at once.
class UnreadRowsNotice
{
public:
    // Notes what became of the rows of a list of `window` (`rows`) and why they could not be read
    // (`reason`), to be told as said above: each text once, the reasons after them.
    static void note(QWidget *window, const QString &rows, const QString &reason);
};

} // namespace ui
