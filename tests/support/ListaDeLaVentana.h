#pragma once

#include <QComboBox>
#include <QWidget>

#include <functional>

// The list a window offers, as a test finds it in the window: null in a window of another kind.
template <typename Ventana>
std::function<QComboBox *(QWidget &)> ListaDeLaVentana(QComboBox *Ventana::*lista)
{
    return [lista](QWidget &w) -> QComboBox * {
        auto *ventana = qobject_cast<Ventana *>(&w);
        return ventana ? ventana->*lista : nullptr;
    };
}
