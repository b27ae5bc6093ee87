#include "TablasContabilidad.h"

using enum db::FieldType;

// Frequent expense descriptions filed under a rubro, offered when expense sheets are typed.
db::TableLayout TablaCuentas()
{
    return {
        "Cuentas",
        {
            db::holding({"CODIGO", Integer}, db::code()),
            db::holding({"RUBRO", SmallInt}, db::code()),
            {"DESCRIPCION", String, 255},
        },
        {"CODIGO"},
        {
            {"byRubro", {"RUBRO"}},
            {"byDesc", {"DESCRIPCION"}},
        },
    };
}
