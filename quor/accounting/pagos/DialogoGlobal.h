#pragma once

#include <QObject>

class QWidget;

// The payment dialogs are single instances that keep their last values between uses: `global`,
// made over `padre` the first time it is wanted.
template <typename T> T &DialogoGlobal(T *&global, QWidget *padre)
{
    if (!global) {
        global = new T(padre);
        QObject::connect(global, &QObject::destroyed, [&global] { global = nullptr; });
    }
    return *global;
}
