#include "TablasCobranzas.h"

using enum db::FieldType;

// The lines of a receipt. They are always read filtered to one receipt, hence the index on
// NUMERO; ID, the table's own counter, keeps each line's place.
db::TableLayout TablaRecibosD()
{
    return {
        "RecibosD",
        {
            {"NUMERO", Integer},
            {"ID", AutoInc},
            {"CONCEPTO", String, 255},
            {"MONTO", Float},
        },
        {"ID"},
        {
            {"byNumero", {"NUMERO"}},
        },
    };
}
