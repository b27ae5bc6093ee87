#include "TablasCobranzas.h"

using enum db::FieldType;

// What of each line of a collection file has been booked: the payment, and apart from it the
// network's commission charged to the owner, since two commands may each charge it. A file is
// known by the SHA-256 of its bytes, so a renamed copy (".bak") is the same file. The key makes a
// second booking of the same line fail, also when two workstations apply one file at once.
db::TableLayout TablaCobranzasAplicadas()
{
    return {
        "CobranzasAplicadas",
        {
            {"Archivo", String, 64},
            {"Linea", Integer},
            {"Clase", SmallInt},
            {"Fecha", DateTime},
        },
        {"Archivo", "Linea", "Clase"},
        {},
    };
}
