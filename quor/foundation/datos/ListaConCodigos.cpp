/*
 * Keeps the choice in a drop-down when its list is read again, by finding the chosen code in the
 * new list instead of relying on its position.
 */
#include "quor/foundation/datos/ListaConCodigos.h"

#include "common/ListaQueSeVuelveALeer.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <memory>
#include <utility>

void LlenarConCodigos(QComboBox &combo, db::Database &base, const std::function<bool()> &llenar,
                      const std::function<QVariant(int)> &codigo, const std::function<void(bool otroElegido)> &alReleer)
{
    // The first filling is the window's own, chosen and followed as the window does it.
    auto primera = std::make_shared<bool>(true);
    LlenarYVolverALeer(combo, base, [&combo, llenar, codigo, alReleer, primera] {
        // The flag is shared because std::function may copy this lambda, and each copy must see
        // that the first filling is over.
        if (std::exchange(*primera, false))
            return llenar();
        const int antes = combo.currentIndex();
        const QVariant elegido = antes >= 0 ? codigo(antes) : QVariant();
        bool leidos = false;
        {
            const QSignalBlocker quieto(&combo);
            leidos = llenar();
            for (int i = 0; elegido.isValid() && i < combo.count(); ++i)
                if (codigo(i) == elegido) {
                    combo.setCurrentIndex(i);
                    break;
                }
        }
        const int ahora = combo.currentIndex();
        // Code 7 moving from index 2 to 3 reports true, and so does a code that vanished while the
        // index stayed the same.
        if (alReleer)
            alReleer(ahora != antes || (elegido.isValid() && codigo(ahora) != elegido));
        return leidos;
    });
}
