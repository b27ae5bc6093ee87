#pragma once

class QWidget;

namespace ui {

// Shows a top-level window maximised. Its geometry is set to the screen's available area as well,
// so it also fills the screen on a display whose window manager does not maximise, or where
// there is none.
void showMaximizedOnScreen(QWidget *window);

} // namespace ui
