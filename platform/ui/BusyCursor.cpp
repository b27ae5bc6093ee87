/*
 * Pushes wait cursors onto Qt's application-wide override stack and pops them, one pop for each
 * push.
 */
#include "platform/ui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

namespace {
bool switchedOn = false;
}

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void BusyCursor::setBusy(bool busy)
{
    // A repeated call must neither push nor pop, or Qt's stack would lose its balance.
    if (busy == switchedOn)
        return;
    switchedOn = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

bool BusyCursor::isBusy()
{
    return switchedOn;
}

} // namespace ui
