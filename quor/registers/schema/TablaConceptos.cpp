#include "TablasRegistros.h"

using enum db::FieldType;

// The catalogue of pay concepts. CODIGO is ID written with four digits; TIPO tells a title, a
// remuneration with or without withholdings, or a deduction.
db::TableLayout TablaConceptos()
{
    return {
        "Conceptos",
        {
            {"ID", Integer},
            {"CODIGO", String, 4},
            {"CONCEPTO", String, 100},
            {"UNIDADES", Float},
            {"TIPO", Integer},
            {"VALOR", Currency},
            {"FIJO", Boolean},
            {"PORCENTUAL", Boolean},
        },
        {"ID"},
        {},
    };
}
