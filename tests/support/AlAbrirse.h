#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// A click that opens a modal window does not return until the window closes: schedule with this,
// before the click, what the person does in that window. `accion` runs on the first visible
// top-level window of type T that appears within five seconds; it must close it.
template <typename T> void AlAbrirse(std::function<void(T &)> accion)
{
    // Owned by the application: a window that never opens (what some tests check) leaves no timer behind.
    auto *espera = new QTimer(qApp);
    auto intentos = std::make_shared<int>(500);
    QObject::connect(espera, &QTimer::timeout, [espera, intentos, accion = std::move(accion)] {
        for (QWidget *ventana : QApplication::topLevelWidgets())
            if (auto *buscada = qobject_cast<T *>(ventana); buscada && buscada->isVisible()) {
                espera->deleteLater();
                espera->stop();
                accion(*buscada);
                return;
            }
        if (--*intentos == 0) {
            espera->stop();
            espera->deleteLater();
        }
    });
    espera->start(10);
}
