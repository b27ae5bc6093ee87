#pragma once

#include "quor/foundation/datos/FallaDePlanilla.h"

#include <QString>

namespace db {
class Table;
}

// `tabla` filtered by `filtro` while this lives, standing on the first row the filter selects or
// on its last; the filter is taken off when it goes. A read that failed is not a filter that
// selects nothing: the constructor then takes the filter off and throws FallaDePlanilla with
// NoSePudoLeer(que, the engine's reason).
class LecturaFiltrada
{
public:
    enum class Fila { Primera, Ultima };
    LecturaFiltrada(db::Table &tabla, const QString &filtro, const QString &que, Fila fila = Fila::Primera);
    ~LecturaFiltrada();
    LecturaFiltrada(const LecturaFiltrada &) = delete;
    LecturaFiltrada &operator=(const LecturaFiltrada &) = delete;

    // True when the filter selects a row.
    bool hallada() const;

private:
    db::Table &tabla_;
};
