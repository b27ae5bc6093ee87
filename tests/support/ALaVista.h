#pragma once

#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

// The page or panel that holds `w` comes to the front, and `w` and what holds it are enabled: a
// box the user reaches through "Editar" or a tab is walked as well. False when it still cannot be
// seen (a panel the window keeps hidden).
inline bool ALaVista(QWidget &w)
{
    for (QWidget *hijo = &w, *padre = w.parentWidget(); padre; hijo = padre, padre = padre->parentWidget()) {
        if (auto *pila = qobject_cast<QStackedWidget *>(padre)) {
            if (auto *pestanas = qobject_cast<QTabWidget *>(pila->parentWidget()))
                pestanas->setCurrentWidget(hijo);
            else
                pila->setCurrentWidget(hijo);
        }
        hijo->setEnabled(true);
        if (padre->isWindow())
            break;
    }
    return w.isVisible();
}
