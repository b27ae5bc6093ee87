#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Whether the window of `ventana` became the active one for the platform and for the application
// alike: the application learns it from an event of its own, which a loaded machine delivers
// later, and the button rule and key clicks go by what the application says. The bound only keeps
// a window that never becomes active from hanging the test.
inline bool EsperarVentanaActiva(QWidget *ventana)
{
    QWidget *propia = ventana->window();
    return QTest::qWaitFor(
        [propia] { return QApplication::activeWindow() == propia && propia->windowHandle() && propia->windowHandle()->isActive(); },
        60000);
}
