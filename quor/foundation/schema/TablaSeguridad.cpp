#include "TablasFundacion.h"

using enum db::FieldType;

// One row: whether the access password is in use (ESTADO, enciphered) and the password itself.
// PASSWORD holds a salted hash, whose text is longer than the 30 characters of the other fields.
db::TableLayout TablaSeguridad()
{
    return {
        "seguridad",
        {
            {"ESTADO", String, 30},
            {"PASSWORD", String, 255},
            {"RECURSOS", String, 30},
            db::holding({"CS", SmallInt}, db::code()),
        },
        {},
        {},
    };
}
