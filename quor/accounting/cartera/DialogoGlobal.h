#pragma once

#include <QObject>
#include <QWidget>

// The program-wide instance of a dialog a window opens, made over `padre` the first time it is
// wanted and forgotten when it goes with its owner.
template <typename T> T &DialogoGlobal(T *&instancia, QWidget *padre)
{
    if (!instancia) {
        instancia = new T(padre);
        QObject::connect(instancia, &QObject::destroyed, [&instancia] { instancia = nullptr; });
    }
    return *instancia;
}
