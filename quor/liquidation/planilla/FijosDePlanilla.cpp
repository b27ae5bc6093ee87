/*
 * Writes an account's fixed rows into the lines of a sheet and restores the state that copying
 * disturbs. CopiarFijos narrows the shared NewPlan table with a filter and leaves it on; the
 * destructor of CopiaDeFijos removes it, so the guard must outlive the copy. The function opens no
 * transaction: a caller that wants all the lines or none starts an OperacionDePlanilla first and
 * confirms it afterwards.
 */
#include "quor/liquidation/planilla/FijosDePlanilla.h"

#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/ReglasComunes.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

void CopiarFijos(TDM1 &dm, int edificio, int cuenta, int planilla)
{
    db::Table &fijos = *dm.NewPlan;
    db::Table &lineas = *dm.Planillas;
    if (!fijos.setFilter(q("Edificio = %1 and TipoCuenta = %2").arg(NumeroDeFiltro(edificio)).arg(NumeroDeFiltro(cuenta))) || !fijos.setFiltered(true))
        throw FallaDePlanilla{fijos.lastError().message};
    RecorrerFilas(fijos, q("los conceptos fijos de la cuenta %1 del edificio %2").arg(cuenta).arg(edificio), [&](db::Table &) {
        const QVariant rubro = fijos.fieldByName(q("RUBRO"))->value();
        const QVariant item = fijos.fieldByName(q("ITEM"))->value();
        // The whole key decides between overwriting and adding, so copying the same rows twice
        // still leaves one line per rubro and item.
        if (lineas.locate(q("EDIFICIO;NUMERO;TIPOCUENTA;RUBRO;ITEM"), {edificio, planilla, cuenta, rubro, item})) {
            if (!lineas.edit())
                throw FallaDePlanilla{lineas.lastError().message};
        } else {
            if (!lineas.append())
                throw FallaDePlanilla{lineas.lastError().message};
            Poner(lineas, "EDIFICIO", edificio);
            Poner(lineas, "NUMERO", planilla);
            Poner(lineas, "TIPOCUENTA", cuenta);
            Poner(lineas, "RUBRO", rubro);
            Poner(lineas, "ITEM", item);
        }
        Poner(lineas, "CUENTA", fijos.fieldByName(q("CUENTA"))->value());
        Poner(lineas, "DETALLE", fijos.fieldByName(q("DETALLE"))->value());
        // With COL1 = 0 and COL2 = 80 in the fixed row, a line holding 50 and 60 ends with 50 and
        // 80.
        for (const QString &columna : NombresNumerados("COL", 1, 10))
            if (fijos.fieldByName(columna)->asFloat() != 0)
                Poner(lineas, columna.toLatin1().constData(), fijos.fieldByName(columna)->value());
        for (const char *marca : {"FIJO", "TITULO", "SUBTOTAL"})
            Poner(lineas, marca, fijos.fieldByName(q(marca))->value());
        Grabar(lineas);
    });
}

CopiaDeFijos::CopiaDeFijos(TDM1 &dm) : dm_(dm)
{
    dm_.NumerarItems = false;
}

CopiaDeFijos::~CopiaDeFijos()
{
    dm_.NewPlan->setFiltered(false);
    dm_.NewPlan->setFilter(QString());
    dm_.NumerarItems = true;
}
