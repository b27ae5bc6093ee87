#include "TablasFundacion.h"

using enum db::FieldType;

// The sticky notes left open when the main window closed, one row per note, under the name of
// the computer that stored them; each computer replaces only its own rows.
db::TableLayout TablaNotitas()
{
    return {
        "Notitas",
        {
            db::holding({"ID", AutoInc}, db::code()),
            {"FECHA", Date},
            {"HORA", Time},
            {"TEXTO", FormattedMemo},
            db::holding({"X", SmallInt}, db::quantity(-32768, 32767)),
            db::holding({"Y", SmallInt}, db::quantity(-32768, 32767)),
            // Schemes 0 to 5 colour the note; any other number is kept and colours nothing.
            db::holding({"COLOR", SmallInt}, db::anyCode()),
            {"PC", String, 50},
            {"USUARIO", String, 50},
        },
        {"ID"},
        {},
    };
}
