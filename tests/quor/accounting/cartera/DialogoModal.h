#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <exception>
#include <functional>

// Runs `abrir`, which opens a modal dialog, and does `accion` in the dialog once it is up, as a
// person would. A check of `accion` that throws (a query the engine refused) fails the test and
// closes the dialog: thrown through Qt's event loop it would end the whole test program.
inline void ConDialogo(const std::function<void()> &abrir, std::function<void()> accion)
{
    QTimer::singleShot(0, [accion] {
        const QPointer<QWidget> dialogo = QApplication::activeModalWidget();
        if (dialogo)
            dialogo->activateWindow();
        try {
            accion();
        } catch (const std::exception &error) {
            ADD_FAILURE() << "en el diálogo: " << error.what();
            if (dialogo)
                dialogo->close();
        }
    });
    abrir();
}
