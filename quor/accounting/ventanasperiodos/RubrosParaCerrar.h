#pragma once

#include "quor/accounting/periodos/CierreDelPeriodo.h"

#include <optional>

namespace db { class Table; }

// The nine reserved rubros of the period summary and the closing, looked up by description.
struct RubrosParaCerrar {
    RubrosDelCierre codigos;
    QStringList faltantes; // the descriptions not found, in the order they are asked
    // The summary writes its rows under "TRANSPORTE", "TOTAL CUENTA" and "TOTAL EDIFICIO": the
    // summary and the closing do not run without them.
    QStringList imprescindiblesFaltantes() const;
};
RubrosParaCerrar BuscarRubrosParaCerrar(db::Table &rubros);

// The summary's error box for `faltantes`: a line per rubro and where to add them.
QString AvisoDeRubrosFaltantes(const QStringList &faltantes);

// The codes the summary and the closing need, or none, after telling the user which of the
// three they cannot do without is missing.
std::optional<RubrosDelCierre> RubrosImprescindibles(db::Table &rubros);
