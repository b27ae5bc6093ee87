#include "TablasFundacion.h"

using enum db::FieldType;

// The sticky notes left open when the main window closed, one row per note, under the name of
// the computer that stored them; each computer replaces only its own rows.
db::TableLayout TablaNotitas()
{
    return {
        "Notitas",
        {
            {"ID", AutoInc},
            {"FECHA", Date},
            {"HORA", Time},
            {"TEXTO", FormattedMemo},
            {"X", SmallInt},
            {"Y", SmallInt},
            {"COLOR", SmallInt},
            {"PC", String, 50},
            {"USUARIO", String, 50},
        },
        {"ID"},
        {},
    };
}
