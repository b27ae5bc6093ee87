/*
 * Finds the sheet's period by building and description, then uses that period's own value as the
 * key into the cash statements.
 */
#include "quor/liquidation/impresion/CajaDelPeriodo.h"

#include "quor/foundation/datos/TDM1.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

bool PonerCajaDelPeriodo(TDM1 &dm)
{
    db::Table &periodos = *dm.Periodos;
    db::Table &caja = *dm.Caja_Ed;
    const QVariant edificio = dm.Edificios->fieldByName(q("COD"))->value();
    const QString descripcion = dm.CtaEdificio->fieldByName(q("DESCRIPCIO"))->asString();
    // When the index cannot be selected, `&&` skips the search and the building filter below is
    // used, as for an unknown description.
    const bool hallado = periodos.setIndexName(q("byDesc")) && periodos.findKey({edificio, descripcion});
    if (hallado) {
        caja.findKey({edificio, periodos.fieldByName(q("Periodo"))->value()});
    } else {
        caja.setFilter(q("Edificio =") + dm.Edificios->fieldByName(q("COD"))->asString());
        caja.setFiltered(true);
        caja.last();
    }
    periodos.setIndexName(QString());
    return hallado;
}
