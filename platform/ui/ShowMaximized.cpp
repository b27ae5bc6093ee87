/*
 * Gives the window its screen's available geometry before asking for the maximised state; with no
 * screen known, only the second step happens.
 */
#include "platform/ui/ShowMaximized.h"

#include <QScreen>
#include <QWidget>

namespace ui {

void showMaximizedOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

} // namespace ui
