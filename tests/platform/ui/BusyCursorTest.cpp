/*
 * Checks the application's override cursor under nested guards, which restore it as their scopes
 * end, and under a switch that ignores repeats.
 */
#include "platform/ui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {
bool hourglass()
{
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
}
} // namespace

TEST(BusyCursor, GuardsNestAndRestore)
{
    {
        ui::BusyCursor outer;
        {
            ui::BusyCursor inner;
            EXPECT_TRUE(hourglass());
        }
        EXPECT_TRUE(hourglass());
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BusyCursor, TheSwitchPutsUpOneHourglassWhateverTheRepeats)
{
    ui::BusyCursor::setBusy(true);
    ui::BusyCursor::setBusy(true);
    EXPECT_TRUE(hourglass());
    // One false undoes both trues: the switch does not count its calls, unlike Qt's own stack of
    // override cursors.
    ui::BusyCursor::setBusy(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ui::BusyCursor::setBusy(false);
    EXPECT_FALSE(ui::BusyCursor::isBusy());
}
