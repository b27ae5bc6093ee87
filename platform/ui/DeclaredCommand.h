#pragma once

class QAbstractButton;
class QAction;
class QObject;

namespace ui {

// What a command of a window does, as the window declares it where it makes its buttons. The
// window's rules ask this, never the caption: a caption may read otherwise ("Volver", "Nuevo
// recibo") or be shared by a command that does something else (a "Nuevo" that opens another
// register).
enum class Command {
    AddsRow,             // adds a row: starts one in the window's list ("Agregar"), or asks for it and stores it ("Nuevo recibo")
    LeavesWithoutActing, // closes the window or drops the edit, acting on nothing typed ("Cancelar", "Cerrar")
};

// `button` is a command that does `command`.
void declareCommand(QAbstractButton *button, Command command);
// `action` is a command that does `command`, and so is every button that shows it (a tool bar's).
void declareCommand(QAction *action, Command command);
// Whether `object` is a button or an action declared to do `command`, or a button showing such an
// action.
bool isDeclared(const QObject *object, Command command);

} // namespace ui
