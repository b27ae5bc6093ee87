#include "TablasContabilidad.h"

using enum db::FieldType;

// Currency types; code 1 is the local currency. COEF is the last rate used at the desk.
db::TableLayout TablaDivisas()
{
    return {
        "Divisas",
        {
            {"CODIGO", SmallInt},
            {"COEF", Float},
            {"DESCRIPCIO", String, 25},
        },
        {"CODIGO"},
        {},
    };
}
