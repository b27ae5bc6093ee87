/*
 * Listens to the application's focus changes and redirects those that leave a disabled control of
 * its window. With no edit pending, the focus goes to entryStart's choice; failing that, it is
 * only taken off a deleting button. The static helpers keep no state and can be asked about any
 * window.
 */
#include "platform/ui/NextEntryFocus.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/DeclaredCommand.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSet>

#include <algorithm>

namespace ui {

namespace {

// Strips what decorates a caption so it can be compared: "&Borrar..." gives "Borrar".
QString caption(const QAbstractButton &button)
{
    QString text = button.text();
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text.trimmed();
}

bool isAddCommand(const QAbstractButton &button)
{
    return isDeclared(&button, Command::AddsRow);
}

bool takesFocus(const QWidget &widget)
{
    // Visibility is measured relative to the window, so a control counts even while the window
    // itself is not yet shown.
    return widget.isEnabled() && widget.isVisibleTo(widget.window()) && widget.focusPolicy() != Qt::NoFocus;
}

} // namespace

NextEntryFocus::NextEntryFocus(QWidget *window, std::function<bool()> editing)
    : QObject(window), window_(window), editing_(std::move(editing))
{
    // The signal covers every window of the application, hence the window tests in focusMoved.
    // Being a child of the window, this object and its connection end with it.
    connect(qApp, &QApplication::focusChanged, this, &NextEntryFocus::focusMoved);
}

bool NextEntryFocus::deletes(const QWidget *widget)
{
    static const QSet<QString> captions{QStringLiteral("Borrar"), QStringLiteral("Eliminar")};
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return button && (button->objectName() == QStringLiteral("BtnBorrar") || captions.contains(caption(*button)));
}

QWidget *NextEntryFocus::entryStart(const QWidget &window)
{
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        if (isAddCommand(*button) && takesFocus(*button))
            return button;
    for (DBGrid *grid : window.findChildren<DBGrid *>())
        if (takesFocus(*grid))
            return grid;
    return nullptr;
}

bool NextEntryFocus::addsRows(const QWidget &window)
{
    const QList<QAbstractButton *> buttons = window.findChildren<QAbstractButton *>();
    return std::any_of(buttons.cbegin(), buttons.cend(), [](const QAbstractButton *button) { return isAddCommand(*button); });
}

void NextEntryFocus::focusMoved(QWidget *from, QWidget *to)
{
    // Only a move away from a control turned off: the user's own moves stay as they are.
    if (!from || from->isEnabled() || from->window() != window_ || (to && to->window() != window_))
        return;
    QWidget *start = editing_() ? nullptr : entryStart(*window_);
    if (start)
        start->setFocus(Qt::OtherFocusReason);
    else if (deletes(to))
        to->clearFocus();
}

} // namespace ui
