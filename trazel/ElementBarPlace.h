#pragma once

namespace trazel {

enum class BarSide { Top, Left };

// Where the element bar goes: it needs H = 20 + 29 pixels for each visible control on it, and
// 120 more for the design area; a window (or, maximised, the screen) lower than that gets the bar
// across the top, any other on the left.
BarSide elementBarSide(int visibleControls, bool maximized, int windowHeight, int screenHeight);

} // namespace trazel
