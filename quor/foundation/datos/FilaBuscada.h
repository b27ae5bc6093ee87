#pragma once

#include "quor/foundation/datos/FallaDePlanilla.h"

#include <QString>
#include <QVariantList>

class TDM1;
namespace db {
class Table;
}

// Where a search for a row ended. A search that failed is not a row that is missing: `falla`
// then holds what to tell the user ("No se pudo leer <que>: <motivo>" and that no data changed).
struct FilaBuscada {
    bool hallada = false;
    QString falla;
    QString motivo; // the engine's reason alone, for a message that says more
};

// Moves `tabla` onto its first row whose `campos` ("A;B") hold `valores`, as db::Table::locate
// does; `que` names what is sought ("el propietario 5001").
FilaBuscada BuscarFila(db::Table &tabla, const QString &campos, const QVariantList &valores, const QString &que);

// BuscarFila for a window: a search that failed is told to the user here. True when found.
bool BuscarFilaOAvisar(db::Table &tabla, const QString &campos, const QVariantList &valores, const QString &que);

// BuscarFila that throws FallaDePlanilla (its `mensaje` as BuscarFila tells it) when the search
// failed. True when found.
bool BuscarFilaOLanzar(db::Table &tabla, const QString &campos, const QVariantList &valores, const QString &que);

// The data module's `Propietarios` put on owner `propietario` and `Edificios` on building
// `edificio` (the building is sought only when the owner could be read). `falla` is the first
// search that failed, told as BuscarFila tells it; empty when both were read, found or not.
struct PropietarioYEdificio {
    FilaBuscada propietario, edificio;
    QString falla;
};
PropietarioYEdificio BuscarPropietarioYEdificio(TDM1 &dm, const QVariant &propietario, const QVariant &edificio);
