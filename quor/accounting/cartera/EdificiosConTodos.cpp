#include "quor/accounting/cartera/EdificiosConTodos.h"

#include "common/LecturaFallida.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"

#include <QComboBox>

void LlenarEdificiosConTodos(QComboBox &combo)
{
    LlenarYVolverALeer(combo, *DM1->Edificios->database(), [&combo] {
        // Covers the whole refill, the final selection included, so listeners get no index change
        // from it.
        const QSignalBlocker quieto(&combo);
        combo.clear();
        combo.addItem(QStringLiteral("Todos"), -1);
        CursorPropio edificios(DM1->Edificios->database(), DM1->Edificios->tableName(), QString());
        const bool leidos = RecorrerFilasOAvisar(edificios, LaListaDeEdificios(), [&combo](db::Table &t) {
            const int codigo = t.fieldByName(QStringLiteral("COD"))->asInteger();
            if (const QString nombre = t.fieldByName(QStringLiteral("NOMBRE"))->asString(); codigo != 0 && !nombre.startsWith(QLatin1Char('@')))
                combo.addItem(nombre, codigo);
        });
        combo.setCurrentIndex(0);
        return leidos;
    });
}
