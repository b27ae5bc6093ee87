#include "TablasCobranzas.h"

using enum db::FieldType;

// The lines of a receipt. They are always read filtered to one receipt, hence the index on
// NUMERO; ID, the table's own counter, keeps each line's place.
db::TableLayout TablaRecibosD()
{
    return {
        "RecibosD",
        {
            db::holding({"NUMERO", Integer}, db::code()),
            db::holding({"ID", AutoInc}, db::code()),
            {"CONCEPTO", String, 255},
            db::holding({"MONTO", Float}, db::money()),
        },
        {"ID"},
        {
            {"byNumero", {"NUMERO"}},
        },
    };
}
