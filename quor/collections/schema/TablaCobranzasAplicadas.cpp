#include "TablasCobranzas.h"

using enum db::FieldType;

// What of each line of a collection file earlier versions booked: the payment, and apart from it
// the network's commission charged to the owner. A file is known by the SHA-256 of its bytes. The
// program now records what it books in "PagosAplicados" and only reads this table, so that a
// folder of an earlier version still refuses what it recorded.
db::TableLayout TablaCobranzasAplicadas()
{
    return {
        "CobranzasAplicadas",
        {
            {"Archivo", String, 64},
            db::holding({"Linea", Integer}, db::code()),
            db::holding({"Clase", SmallInt}, db::code()),
            {"Fecha", DateTime},
        },
        {"Archivo", "Linea", "Clase"},
        {},
    };
}
