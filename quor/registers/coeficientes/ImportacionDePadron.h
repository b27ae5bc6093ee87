#pragma once

#include "quor/registers/coeficientes/Padron.h"

#include <QStringList>

#include <functional>

class TDM1;

// The choices of the twelve mapping lists, in their order; "No importar" (and no choice) leaves
// the column out.
extern const QStringList OpcionesDeColumna;

enum class ModoImportacion {
    Modificar,          // "Modificar los registros actuales"
    ModificarYAgregar,  // "Modificar y agregar si es necesario"
};

struct ResultadoImportacion {
    // False when the roster had fewer rows than the owners in view: the rest were left as they
    // were, nothing was appended, and the import ends there.
    bool completa = false;
    int modificados = 0;
    int agregados = 0;
};

// Writes roster row r into the r-th owner in view of the data module's `Propietarios` (the owners
// of the current row of `Edificios`), for every column whose choice in `eleccion` (one per list
// column, by position) is a field; in mode ModificarYAgregar the rows left over become new owners
// with their two balance rows. `progreso` hears each owner's unit as it is written. All of it or
// nothing: a refused post throws ErrorRegistros with the engine's message and nothing stays
// written; so does a cell that is no amount, and a coefficient below zero or with more decimals
// than its column shows, naming the roster line ("Línea 3 del padrón (Pérez): ..."). The owners' position comes back at the end.
ResultadoImportacion ImportarPadron(TDM1 &dm, const Padron &padron, const QStringList &eleccion, ModoImportacion modo,
                                    const std::function<void(const QString &unidad)> &progreso = {});
