#include "TablasContabilidad.h"

using enum db::FieldType;

// The rubros (subaccounts) of the ledger. Reserved rubros are found by their description, never
// by a fixed code, hence the index on it.
db::TableLayout TablaRubros()
{
    return {
        "Rubros",
        {
            {"CODIGO", SmallInt},
            {"DESCRIPCION", String, 50},
        },
        {"CODIGO"},
        {
            {"byDesc", {"DESCRIPCION"}},
        },
    };
}
