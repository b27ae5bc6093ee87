#pragma once

#include <QString>

// A screen of its own for a test program whose windows are tested as a person meets them: an X
// server (Xvfb) with a window manager (openbox) on it, started before the program's QApplication
// and ended with the program. Where either is not installed the program keeps the offscreen
// platform, and `falta()` says what is missing, for its tests to skip with.
namespace PantallaConGestor {

// Starts the server and the window manager and points the platform at them. False, with
// `falta()` filled, when they are not installed or do not start.
bool iniciar();
// Ends what `iniciar` started.
void terminar();
// Why there is no window manager (empty when there is one).
QString falta();

} // namespace PantallaConGestor
