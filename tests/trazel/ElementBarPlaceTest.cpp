/*
 * Checks on which side the element bar goes, given its number of toolbars and buttons, the
 * window's state and the heights of window and screen.
 */
#include "trazel/ElementBarPlace.h"

#include <gtest/gtest.h>

using trazel::BarSide;

// With the element toolbar alone on the bar, H = 20 + 29 = 49: the bar needs 169 pixels.
TEST(ElementBarPlace, GoesOnTopWhenTheHeightAtHandIsBelowTheBarAndTheArea)
{
    // The need is 20 + 29 per control + 120: three give 107 + 120 = 227. An exact fit stays on the
    // left. A maximized window is judged by the screen's height, otherwise by its own.
    const struct {
        int controls;
        bool maximized;
        int window, screen;
        BarSide side;
    } cases[] = {
        {1, false, 600, 1080, BarSide::Left},
        {1, false, 160, 1080, BarSide::Top},
        {1, false, 169, 100, BarSide::Left},
        {1, false, 168, 2000, BarSide::Top},
        {1, true, 900, 160, BarSide::Top},
        {1, true, 100, 900, BarSide::Left},
        {3, false, 227, 1080, BarSide::Left}, // two buttons added: H = 107
        {3, false, 226, 1080, BarSide::Top},
    };
    for (const auto &c : cases)
        EXPECT_EQ(trazel::elementBarSide(c.controls, c.maximized, c.window, c.screen), c.side)
            << c.controls << " " << c.maximized << " " << c.window << " " << c.screen;
}
