#include "TablasContabilidad.h"

using enum db::FieldType;

// The rubros (subaccounts) of the ledger. Reserved rubros are found by their description, never
// by a fixed code, hence the index on it. A code is never below zero, whoever writes it.
db::TableLayout TablaRubros()
{
    return {
        "Rubros",
        {
            db::nonNegative({"CODIGO", SmallInt}),
            {"DESCRIPCION", String, 50, true},
        },
        {"CODIGO"},
        {
            {"byDesc", {"DESCRIPCION"}},
        },
    };
}
