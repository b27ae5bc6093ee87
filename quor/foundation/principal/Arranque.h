#pragma once

#include <QString>
#include <QStringList>

#include <QObject>

#include <functional>

class QWidget;

namespace sys { class SingleInstance; }
namespace ui { class FormBase; }
class TFormBorrarMensaje;
class TFormReemplazarDialog;

// The program-wide windows in the order start-up creates them; the first is the main window.
const QStringList &OrdenVentanas();

// The program file as the single-instance guard knows it: its name in the program folder
// (CarpetaPrograma), so a copy started on another program folder is a program of its own.
QString ProgramaDeLaInstancia();

// Lets a subsystem have one of its program-wide windows made at start-up: `crear` runs in the
// window's OrdenVentanas() place, after the main window and, for the windows after it, the data
// module exist. Called before Arrancar().
void AgregarCreador(const QString &ventana, std::function<void()> crear);

// The main window, parent of every program-wide window.
QWidget *VentanaPrincipal();

// Lets `ventana`, a window only another window opens, be opened by its name once the tables are
// open, as that window opens it (`abrir` runs the caller's own handler): every window can then be
// pictured by name.
void AbrirComoSuLlamador(const QString &ventana, std::function<void()> abrir);
// Returns once `ventana`, just shown, has opened (drawn, active, what it could not read told), as
// a person waits for before the next click in it.
void EsperarQueSeAbra(const ui::FormBase &ventana);

// What creates window `T` as its global instance, owned by the main window, and lets the main
// window's command of the same name show it modally (its owner may register a richer action later).
template <typename T> std::function<void()> VentanaGlobal(T *&instancia, const QString &nombre);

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

#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/utiles/VentanaRecordada.h"

template <typename T> std::function<void()> VentanaGlobal(T *&instancia, const QString &nombre)
{
    return [&instancia, nombre] {
        Recordar(instancia, new T(VentanaPrincipal()));
        Comandos::instancia().registrar(nombre, [&instancia] { instancia->exec(); });
        QObject::connect(instancia, &QObject::destroyed, [nombre] { Comandos::instancia().registrar(nombre, {}); });
    };
}
