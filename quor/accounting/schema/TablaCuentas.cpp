#include "TablasContabilidad.h"

using enum db::FieldType;

// Frequent expense descriptions filed under a rubro, offered when expense sheets are typed.
db::TableLayout TablaCuentas()
{
    return {
        "Cuentas",
        {
            {"CODIGO", Integer},
            {"RUBRO", SmallInt},
            {"DESCRIPCION", String, 255},
        },
        {"CODIGO"},
        {
            {"byRubro", {"RUBRO"}},
            {"byDesc", {"DESCRIPCION"}},
        },
    };
}
