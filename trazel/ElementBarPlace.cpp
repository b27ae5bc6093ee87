/*
 * Picks the element bar's side from the height available and the number of controls.
 */
#include "trazel/ElementBarPlace.h"

namespace trazel {

BarSide elementBarSide(int visibleControls, bool maximized, int windowHeight, int screenHeight)
{
    // Ten controls need 310 pixels, so a height of 429 gives Top and 430 gives Left.
    const int needed = 20 + 29 * visibleControls;
    const int height = maximized ? screenHeight : windowHeight;
    return height < needed + 120 ? BarSide::Top : BarSide::Left;
}

} // namespace trazel
