#include "platform/ui/FormBase.h"
#include "tests/support/VentanaActiva.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

bool becomesActive(QWidget *window)
{
    return EsperarVentanaActiva(window);
}

// The programs' layout: a main window that parents every dialog, and a second top-level window,
// also its child, from which one of those dialogs is opened.
class DialogFromASecondWindow : public ::testing::Test
{
protected:
    DialogFromASecondWindow() : dialog({}, &main), second({}, &main)
    {
        main.show();
        main.activateWindow();
        EXPECT_TRUE(becomesActive(&main));
    }

    // Opens the dialog modally, as a click in `second` would, and closes it once it is active;
    // the window it stood above while open, for the window manager, is kept in `heldAbove`.
    void openAndClose()
    {
        QTimer::singleShot(0, &dialog, [this] {
            EXPECT_TRUE(becomesActive(&dialog));
            heldAbove = dialog.windowHandle()->transientParent();
            dialog.reject();
        });
        dialog.exec();
    }

    QWidget main;
    ui::FormBase dialog;
    ui::FormBase second;
    QWindow *heldAbove = nullptr;
};

} // namespace

// A modal window gives the focus back to the window it was opened from, not to its parent.
TEST_F(DialogFromASecondWindow, ReturnsTheActivationToTheWindowItWasOpenedFrom)
{
    second.show();
    second.activateWindow();
    ASSERT_TRUE(becomesActive(&second));
    for (int round = 0; round < 2; ++round) {
        openAndClose();
        EXPECT_EQ(heldAbove, second.windowHandle()) << round;
        EXPECT_TRUE(becomesActive(&second)) << round;
        // Nothing delivered later hands it on to the parent.
        QTest::qWait(50);
        EXPECT_EQ(QApplication::activeWindow(), &second) << round;
    }
}

// The platform delivers an activation in its own time: a dialog opened before the activation of
// the window it is opened from has arrived still gives that window back, not the one that was
// active before it.
TEST_F(DialogFromASecondWindow, ReturnsToItsOpenerWhoseActivationArrivesAfterTheDialogOpened)
{
    second.show();
    second.activateWindow();
    ASSERT_EQ(QApplication::activeWindow(), &main);
    openAndClose();
    EXPECT_EQ(heldAbove, second.windowHandle());
    EXPECT_TRUE(becomesActive(&second));
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), &second);
}

// A modal window opened while its own dialog is shown and not yet active does not stand over that
// dialog, which stands over it already: each over the other, the platform's walk up the chain of
// windows would never end.
TEST(FormBaseOpener, NoTwoWindowsStandEachOverTheOther)
{
    QWidget main;
    main.show();
    ui::FormBase window({}, &main);
    window.setModal(true);
    ui::FormBase itsDialog({}, &window);
    itsDialog.setModal(true);
    window.winId(); // both have their platform windows, the dialog over its parent
    itsDialog.winId();
    itsDialog.windowHandle()->setTransientParent(window.windowHandle());

    itsDialog.show(); // shown, its activation on its way
    window.show();
    for (const QWindow *w = window.windowHandle(); w; w = w->transientParent())
        ASSERT_NE(w, itsDialog.windowHandle()) << "the window stands over its own dialog";
    itsDialog.hide();
    window.hide();
}
