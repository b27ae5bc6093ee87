/*
 * Fills a combo with descriptions and their codes, kept in two lists parallel by index, inside a
 * callback that can run again. The callback holds both arguments by reference, so they must
 * outlive any later reading.
 */
#include "quor/accounting/plan/ListaDeRubros.h"

#include "common/LecturaFallida.h"
#include "platform/db/Table.h"
#include "platform/ui/DBComboBox.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"

void LlenarConRubros(ui::DBComboBox &combo, db::Table &rubros)
{
    LlenarYVolverALeer(combo, *rubros.database(), [&combo, &rubros] {
        QStringList descripciones;
        QVariantList codigos;
        const bool leidos = RecorrerFilasOAvisar(rubros, LaListaDeRubros(), [&](db::Table &t) {
            descripciones << t.fieldByName(QStringLiteral("DESCRIPCION"))->asString();
            codigos << t.fieldByName(QStringLiteral("CODIGO"))->value();
        });
        rubros.first();
        combo.setItems(descripciones, codigos);
        return leidos;
    });
}
