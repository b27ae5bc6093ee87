#pragma once

#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/utiles/VentanaRecordada.h"

// Has the window `T` made as its global instance `instancia` in its turn of start-up, owned by
// the main window; with `comando` the main window's command of the window's name shows it
// modally, without it only its callers show it.
template <typename T> void AgregarVentanaGlobal(T *&instancia, const QString &nombre, bool comando)
{
    if (comando) {
        AgregarCreador(nombre, VentanaGlobal(instancia, nombre));
        return;
    }
    AgregarCreador(nombre, [&instancia] { Recordar(instancia, new T(VentanaPrincipal())); });
}
