#pragma once

class QWidget;

// The program's instance of window `T` when a command has made it, else the caller's own one,
// made the first time it is wanted: a window opened from another works the same whether or not
// the program made it for itself.
template <typename T> T &GlobalOPropia(T *global, T *&propia, QWidget *padre)
{
    if (global)
        return *global;
    if (!propia)
        propia = new T(padre);
    return *propia;
}
