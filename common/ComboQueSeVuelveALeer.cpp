/*
 * Fills a combo box through the shared refilling helper, restores the earlier choice after each
 * refill and tells the caller whether it changed.
 */
#include "common/ComboQueSeVuelveALeer.h"

#include "common/ListaQueSeVuelveALeer.h"

#include <QComboBox>

void LlenarComboYVolverALeer(QComboBox &combo, db::Database &base, const std::function<bool()> &agregar,
                             const std::function<void(bool otraEleccion)> &alLlenarse, bool elegirElPrimero)
{
    LlenarYVolverALeer(combo, base, [&combo, agregar, alLlenarse, elegirElPrimero] {
        const int antes = combo.currentIndex();
        const QVariant elegido = combo.currentData();
        const QString texto = combo.currentText();
        bool leidos = false;
        {
            // Keeps clear() and the inserts from announcing passing selections.
            const QSignalBlocker quieto(&combo);
            combo.clear();
            leidos = agregar();
            // Looks for the choice by its data, or by its text when it has none, because its row
            // may have moved.
            const int otraVez = antes < 0 ? -1 : elegido.isValid() ? combo.findData(elegido) : combo.findText(texto);
            combo.setCurrentIndex(otraVez >= 0 ? otraVez : (elegirElPrimero && combo.count() > 0 ? 0 : -1));
        }
        if (alLlenarse && combo.window()->isVisible())
            alLlenarse(combo.currentIndex() != antes || combo.currentData() != elegido || combo.currentText() != texto);
        return leidos;
    });
}

std::function<void(bool)> ElegirElUltimo(QComboBox &combo, const std::function<void()> &alCambiar)
{
    return [&combo, alCambiar](bool otraEleccion) {
        // A choice that survived the refill stays; otherwise the last item is taken, or index -1
        // if the combo is empty.
        if (!otraEleccion && combo.currentIndex() >= 0)
            return;
        combo.setCurrentIndex(combo.count() - 1);
        alCambiar();
    };
}
