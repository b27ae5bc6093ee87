#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The windows of the program that open by their names, as a person opens each from the main
// window (the picture tool and the tests open them so), in the order of the main window's
// commands.
QStringList VentanasPorNombre();

// What opens window `ventana`, as a person opens it from the main window; nothing for a name it
// does not know. The main window must be up.
std::function<void()> ComandoDeVentana(const QString &ventana);
