#pragma once

#include <QObject>

#include <utility>

// Points the program-wide variable `global` at `ventana` for as long as the window lives: when it
// goes (with the window that owns it, or at the program's end) the variable is emptied, so no
// later use, nor the program started again in the same process, reaches a window that is gone.
template <typename T> T *Recordar(T *&global, T *ventana)
{
    global = ventana;
    QObject::connect(ventana, &QObject::destroyed, [&global, ventana] {
        if (global == ventana)
            global = nullptr;
    });
    return ventana;
}

// The window of `global`, made from `argumentos` (its owner first) the first time it is wanted.
template <typename T, typename... Argumentos> T &AlNecesitarla(T *&global, Argumentos &&...argumentos)
{
    if (!global)
        Recordar(global, new T(std::forward<Argumentos>(argumentos)...));
    return *global;
}
