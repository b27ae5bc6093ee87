#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Whether the window of `ventana` became the active one for the platform, and the application no
// longer holds another one as active: the application learns it from an event of its own, which a
// loaded machine delivers later, and the button rule and key clicks go by what the application
// says. (A window hidden and shown again stays the platform's active one and gets no such event:
// the application then holds none.) The bound only keeps a window that never becomes active from
// hanging the test.
inline bool EsperarVentanaActiva(QWidget *ventana)
{
    QWidget *propia = ventana->window();
    return QTest::qWaitFor(
        [propia] {
            QWidget *activa = QApplication::activeWindow();
            return (activa == propia || !activa) && propia->windowHandle() && propia->windowHandle()->isActive();
        },
        60000);
}
