#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace sys { class SingleInstance; }
class TFormBorrarMensaje;
class TFormReemplazarDialog;

// The program-wide windows in the order start-up creates them; the first is the main window.
const QStringList &OrdenVentanas();

// The program file as the single-instance guard knows it: its name in the program folder
// (CarpetaPrograma), so a copy started on another program folder is a program of its own.
QString ProgramaDeLaInstancia();

// Lets a subsystem add what creates the window `nombre` of OrdenVentanas(); start-up calls it in
// that window's turn. Call before Arrancar.
void AgregarCreadorDeVentana(const QString &nombre, std::function<void()> crear);

// Starts Quor up to its message loop: the single-instance guard `guardia` (which the caller keeps
// to the end of the process, when it counts this copy out), the splash, every program-wide
// window created once in OrdenVentanas() order (those that exist), the main window shown. Returns
// false, having created nothing, when another copy on the same program folder runs (that copy
// has been asked to restore and raise its window) or when the guard cannot make its lock, which
// is then told to the user with the system's reason.
bool Arrancar(sys::SingleInstance &guardia);

// The global instances of the shared dialogs of Utiles, made by Arrancar().
extern TFormReemplazarDialog *FormReemplazarDialog;
extern TFormBorrarMensaje *FormBorrarMensaje;
