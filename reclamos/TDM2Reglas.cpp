#include "reclamos/TDM2.h"

#include "reclamos/Definitions.h"
#include "reclamos/EstadoDeReclamo.h"

#include "common/Numeracion.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/Abort.h"
#include "platform/db/Table.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

bool Marca(db::Table &t, const char *campo)
{
    return t.fieldByName(q(campo))->asBoolean();
}

// The post is on the disk at once, so the other workstations see it.
void GuardarAlPostear(db::Table *tabla)
{
    tabla->events.afterPost = [](db::Table &t) { t.flushBuffers(); };
}

} // namespace

void TDM2::reglas()
{
    reglasDeReclamos();
    Numeracion(q("COD")).instalar(*Edificios);
    Numeracion(q("COD")).instalar(*Proveedores);
    Numeracion(q("CODIGO")).instalar(*Comunes);
    // Problems and sub-problems share one numbering over the whole file.
    Numeracion(q("CODIGO")).instalar(*Problemas);
    Numeracion(q("CODIGO")).instalar(*Subproblemas);

    // An owner is numbered within the building the owners window shows: the first of building 12
    // is 12001.
    const Numeracion propietarios(
        q("COD"), [](db::Table &t) { return q("EDIFICIO = ") + NumeroDeFiltro(t.fieldByName(q("EDIFICIO"))->asInteger()); },
        [](db::Table &t) { return t.fieldByName(q("EDIFICIO"))->asInteger() * 1000.0; });
    Propietarios->events.afterInsert = [this, propietarios](db::Table &t) {
        t.fieldByName(q("EDIFICIO"))->setValue(Edificios->fieldByName(q("COD"))->asInteger());
        propietarios.numerar(t);
    };
    Propietarios->events.onWrite = [propietarios](db::Table &t) { propietarios.confirmar(t); };

    for (db::Table *t : {Edificios, Propietarios, Proveedores, Comunes, Reclamos, Referencia, Antecedentes})
        GuardarAlPostear(t);
    // Worded, not shown: the by-law row is posted inside the building's scope, which a message
    // would hold. Any other failure keeps the engine's words.
    Referencia->events.onPostError = [](db::Table &, const db::Error &error) {
        if (error.kind == db::ErrorKind::KeyViolation)
            throw db::Abort{q("El edificio seleccionado ya fue ingresado.\rIngrese uno nuevo.")};
        return db::Table::PostErrorAction::Fail;
    };
}

void TDM2::reglasDeReclamos()
{
    // Claims are numbered over the whole table, whatever the main window filters.
    const Numeracion numeros(q("NUMERO"));
    Reclamos->events.afterInsert = [numeros](db::Table &t) {
        numeros.numerar(t);
        for (const char *marca : {"AVISADO", "VISITADO", "CANCELADO", "FACTURADO", "TERMINADO"})
            t.fieldByName(q(marca))->setValue(false);
    };
    Reclamos->events.onWrite = [numeros](db::Table &t) { numeros.confirmar(t); };
    Reclamos->events.beforePost = [](db::Table &t) {
        t.fieldByName(q("ESTADO"))->setValue(
            EstadoDeReclamo(Marca(t, "AVISADO"), Marca(t, "VISITADO"), Marca(t, "TERMINADO"), Marca(t, "CANCELADO")));
    };
    Reclamos->events.onCalcFields = [this](db::Table &t) { calcularProblema(t); };
    Reclamos->events.afterScroll = [this](db::Table &) { emit ReclamoMovido(); };
}

// "Plomería: Pérdida": the sub-problem under its problem; alone when the problem is gone.
void TDM2::calcularProblema(db::Table &reclamos)
{
    if (!TablasAbiertas)
        return;
    db::Table &problemas = *problemasBuscados_;
    QString texto;
    if (problemas.findKey({reclamos.fieldByName(q("SUBPROBLEMA"))->asInteger()})) {
        texto = problemas.fieldByName(q("DESCRIPCION"))->asString();
        if (problemas.findKey({problemas.fieldByName(q("PADRE"))->asInteger()}))
            texto = problemas.fieldByName(q("DESCRIPCION"))->asString() + q(": ") + texto;
    }
    reclamos.fieldByName(q("ProblemaDesc"))->setValue(texto);
}
