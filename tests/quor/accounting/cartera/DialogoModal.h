#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `abrir`, which opens a modal dialog, and does `accion` in the dialog once it is up, as a
// person would.
inline void ConDialogo(const std::function<void()> &abrir, std::function<void()> accion)
{
    QTimer::singleShot(0, [accion] {
        if (QWidget *dialogo = QApplication::activeModalWidget())
            dialogo->activateWindow();
        accion();
    });
    abrir();
}
