#pragma once

class QAbstractButton;
class QObject;

namespace ui {

// What a command of a window does, as the window declares it where it makes its buttons. The
// window's rules ask this, never the caption: a caption may read otherwise ("Volver") or be
// shared by a command that does something else (a "Nuevo" that opens another register).
enum class Command {
    AddsRow,             // starts a new row of the window's list ("Agregar")
    LeavesWithoutActing, // closes the window or drops the edit, acting on nothing typed ("Cancelar", "Cerrar")
};

// `button` is a command that does `command`.
void declareCommand(QAbstractButton *button, Command command);
// Whether `object` is a button declared to do `command`.
bool isDeclared(const QObject *object, Command command);

} // namespace ui
