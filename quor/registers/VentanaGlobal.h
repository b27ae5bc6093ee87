#pragma once

#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/TFormMain.h"

#include <QObject>

// Makes the window `T` as its global instance `instancia` in its turn of start-up, owned by the
// main window; when `comando` is set the main window's command of the window's name shows it
// modally.
template <typename T> void VentanaGlobal(T *&instancia, const QString &nombre, bool comando)
{
    AgregarCreadorDeVentana(nombre, [&instancia, nombre, comando] {
        instancia = new T(FormMain);
        QObject::connect(instancia, &QObject::destroyed, [&instancia, nombre, comando] {
            instancia = nullptr;
            if (comando)
                Comandos::instancia().registrar(nombre, {});
        });
        if (comando)
            Comandos::instancia().registrar(nombre, [&instancia] { instancia->exec(); });
    });
}
