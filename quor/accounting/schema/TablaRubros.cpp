#include "TablasContabilidad.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// The rubros (subaccounts) of the ledger. Reserved rubros are found by their description, never
// by a fixed code, hence the index on it. A code is never below zero, whoever writes it.
db::TableLayout TablaRubros()
{
    return {
        "Rubros",
        {
            db::holding({"CODIGO", SmallInt}, NumerosQueNombran::Rubro),
            db::required({"DESCRIPCION", String, 50}),
        },
        {"CODIGO"},
        {
            {"byDesc", {"DESCRIPCION"}},
        },
    };
}
