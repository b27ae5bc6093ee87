#include "quor/accounting/plan/ListaDeRubros.h"

#include "platform/db/Table.h"
#include "platform/ui/DBComboBox.h"

void LlenarConRubros(ui::DBComboBox &combo, db::Table &rubros)
{
    QStringList descripciones;
    QVariantList codigos;
    for (bool hay = rubros.first() && !rubros.isEmpty(); hay && !rubros.eof(); rubros.next()) {
        descripciones << rubros.fieldByName(QStringLiteral("DESCRIPCION"))->asString();
        codigos << rubros.fieldByName(QStringLiteral("CODIGO"))->value();
    }
    rubros.first();
    combo.setItems(descripciones, codigos);
}
