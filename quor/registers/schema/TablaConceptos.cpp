#include "TablasRegistros.h"

using enum db::FieldType;

// The catalogue of pay concepts. CODIGO is ID written with four digits; TIPO tells a title, a
// remuneration with or without withholdings, or a deduction.
db::TableLayout TablaConceptos()
{
    return {
        "Conceptos",
        {
            db::holding({"ID", Integer}, db::code(9999)),
            {"CODIGO", String, 4},
            {"CONCEPTO", String, 100},
            db::holding({"UNIDADES", Float}, db::quantity(0, db::MoneyLimit)),
            // Any other type describes nothing and puts the amount in no column.
            db::holding({"TIPO", Integer}, db::anyCode()),
            db::holding({"VALOR", Currency}, db::money()),
            {"FIJO", Boolean},
            {"PORCENTUAL", Boolean},
        },
        {"ID"},
        {},
    };
}
