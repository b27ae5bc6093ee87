#include "TablasFundacion.h"

using enum db::FieldType;

// One row per reminder. `Tipo` is the recurrence (0 once, 1 to 8 the repeating kinds) by which
// the roll-forward moves `Fecha`.
db::TableLayout TablaAgenda()
{
    return {
        "Agenda",
        {
            db::holding({"Codigo", Integer}, db::code()),
            {"Fecha", Date},
            {"Hora", Time},
            {"Titulo", String, 50},
            {"Mensaje", Memo},
            db::holding({"Tipo", Integer}, db::code(8)),
            {"Cumplido", Boolean},
        },
        {"Codigo"},
        {},
    };
}
