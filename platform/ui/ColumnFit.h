#pragma once

#include <QList>

namespace ui {

// What one column of a list asks for, in pixels: `needed` shows its caption and every text it
// shows whole; `declared` is the width the window gave it, or more.
struct ColumnNeed {
    int needed = 0;
    int declared = 0;
};

// The widths of the columns in `room` pixels: each column as declared, widened to what it needs;
// when that is more than the room, the columns give up what they do not need first, so that a
// text is shortened only where no column has room to spare (and then none is: the list scrolls).
QList<int> fittedWidths(const QList<ColumnNeed> &columns, int room);

} // namespace ui
