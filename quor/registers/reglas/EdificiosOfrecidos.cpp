/*
 * Fills building lists for windows and keeps ListaEdificios, shared by the whole program, in step
 * with them: the same position means the same building in both. LeerEdificios reads the table,
 * AgregarEdificios puts the result into a combo, and OfrecerEdificios adds the repeated reading
 * after a failure. Each reading replaces ListaEdificios, so an earlier list's positions no longer
 * hold for it.
 */
#include "quor/registers/reglas/EdificiosOfrecidos.h"

#include "common/LecturaFallida.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QComboBox>

#include <memory>

namespace {

// Reads the buildings offered into `nombres` and ListaEdificios; false when the read failed.
bool LeerEdificios(db::Table &edificios, QStringList &nombres)
{
    // Emptied before reading, so that codes of an earlier reading do not remain if this one fails.
    ListaEdificios.clear();
    CursorPropio propio(edificios.database(), edificios.tableName(), QString());
    return RecorrerFilasOAvisar(propio, LaListaDeEdificios(), [&nombres](db::Table &fila) {
        const int codigo = fila.fieldByName(QStringLiteral("COD"))->asInteger();
        const QString nombre = fila.fieldByName(QStringLiteral("NOMBRE"))->asString();
        if (codigo == 0 || nombre.startsWith(QLatin1Char('@')))
            return;
        nombres << nombre;
        ListaEdificios << QString::number(codigo);
    });
}

void AgregarEdificios(QComboBox &combo, const QStringList &nombres)
{
    // Takes the codes by position from ListaEdificios, so it must run right after the
    // LeerEdificios that filled `nombres`.
    for (int i = 0; i < nombres.size(); ++i)
        combo.addItem(nombres.at(i), ListaEdificios.at(i).toInt());
}

} // namespace

QStringList EdificiosOfrecidos(db::Table &edificios)
{
    QStringList nombres;
    LeerEdificios(edificios, nombres);
    return nombres;
}

void OfrecerEdificios(QComboBox &combo, db::Table &edificios, std::function<void(bool otroElegido)> alReleer,
                      bool elegirElPrimero)
{
    const int fijos = combo.count();
    // Shared, because the function may be copied and has to remember between calls that the first
    // filling is done. It also holds `combo` and `edificios` by reference, so both must outlive
    // it.
    auto primera = std::make_shared<bool>(true);
    LlenarYVolverALeer(combo, *edificios.database(), [&combo, &edificios, fijos, primera, alReleer, elegirElPrimero] {
        QStringList nombres;
        if (*primera) {
            *primera = false;
            const bool leidos = LeerEdificios(edificios, nombres);
            AgregarEdificios(combo, nombres);
            return leidos;
        }
        const int antes = combo.currentIndex();
        // A building is remembered by its code, since its position may change; a fixed item keeps
        // its position, so the index is enough.
        const QVariant elegido = antes >= fijos ? combo.currentData() : QVariant();
        const bool leidos = LeerEdificios(edificios, nombres);
        {
            const QSignalBlocker quieto(&combo);
            while (combo.count() > fijos)
                combo.removeItem(combo.count() - 1);
            AgregarEdificios(combo, nombres);
            // A building that is no longer offered gives -1 from findData, and the step below may
            // then choose the first one.
            if (elegido.isValid())
                combo.setCurrentIndex(combo.findData(elegido));
            else if (antes >= 0)
                combo.setCurrentIndex(antes);
            if (combo.currentIndex() < 0 && elegirElPrimero && combo.count() > fijos)
                combo.setCurrentIndex(fijos);
        }
        // Called once the signals are released, and only on readings after the first.
        if (alReleer)
            // A window put away follows no choice: it fills its list again when it shows.
            alReleer(combo.isVisible() && (combo.currentIndex() != antes || (elegido.isValid() && combo.currentData() != elegido)));
        return leidos;
    });
}
