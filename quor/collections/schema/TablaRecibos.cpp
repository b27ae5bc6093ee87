#include "TablasCobranzas.h"

using enum db::FieldType;

// One row per receipt. The number comes from the table's own counter, so it stays unique when
// several workstations post at once; writers read it back after the post.
db::TableLayout TablaRecibos()
{
    return {
        "Recibos",
        {
            {"NUMERO", AutoInc},
            {"FECHA", Date},
            {"EDIFICIO", SmallInt},
            {"PROPIETARIO", Float},
            {"CUENTA", Float},
            {"TOTAL", Float},
            {"CANCELADO", Boolean},
        },
        {"NUMERO"},
        {},
    };
}
