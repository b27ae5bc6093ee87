#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace ui {

// When the control that has a window's focus is turned off while no edit is pending (its "Aceptar"
// once the row is saved), the focus goes where the next entry starts rather than to the control
// that follows it in the tab order, which may well be "Borrar": there Enter, Enter would delete
// the row just saved. The next entry starts at the window's add command (the one it declares
// so, ui::declareCommand) while it is on, or else at the list of rows (the grid the window shows). Otherwise (an edit just began, or the window has neither) the platform's choice stands,
// unless it is a command that deletes, whose focus is then taken away.
class NextEntryFocus : public QObject
{
    Q_OBJECT
public:
    // `editing` tells whether an edit of the window is pending.
    NextEntryFocus(QWidget *window, std::function<bool()> editing);

    // Where the next entry of `window` starts; null when it has no such place.
    static QWidget *entryStart(const QWidget &window);
    // Whether `widget` is a command that deletes ("Borrar", "Eliminar", or named `BtnBorrar`).
    static bool deletes(const QWidget *widget);
    // Whether `window` has a command declared to add a row, on or off.
    static bool addsRows(const QWidget &window);

private:
    void focusMoved(QWidget *from, QWidget *to);

    QWidget *window_;
    std::function<bool()> editing_;
};

} // namespace ui
