/*
 * Keeps a list of activated windows, fed by focus changes, for the moments when Qt reports neither
 * a modal nor an active window. The list holds guarded pointers, so a destroyed window turns null
 * and is pruned at the next use.
 */
#include "platform/ui/WindowInUse.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// The windows activated, the latest last; each once.
QList<QPointer<QWidget>> &activated()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

bool shownWindow(const QWidget *window)
{
    // Tooltips and popups are top-level widgets too, but close by themselves and would take a box
    // parented to them along.
    return window && window->isVisible() && window->windowType() != Qt::ToolTip && window->windowType() != Qt::Popup;
}

} // namespace

QWidget *windowInUse()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    QList<QPointer<QWidget>> &windows = activated();
    windows.removeIf([](const QPointer<QWidget> &window) { return window.isNull(); });
    for (qsizetype i = windows.size() - 1; i >= 0; --i)
        if (shownWindow(windows[i]))
            return windows[i];
    for (QWidget *window : QApplication::topLevelWidgets())
        if (shownWindow(window))
            return window;
    return nullptr;
}

void followWindowsInUse()
{
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [] {
        QWidget *active = QApplication::activeWindow();
        // Losing focus leaves the list as it was, so its last entry remains the window active
        // before.
        if (!active)
            return;
        QList<QPointer<QWidget>> &windows = activated();
        // Removing the window before appending it moves it to the end: with A, B listed,
        // activating A gives B, A.
        windows.removeIf([active](const QPointer<QWidget> &window) { return window.isNull() || window == active; });
        windows.append(active);
    });
}

} // namespace ui
