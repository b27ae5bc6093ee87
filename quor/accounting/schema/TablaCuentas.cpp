#include "TablasContabilidad.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// Frequent expense descriptions filed under a rubro, offered when expense sheets are typed.
db::TableLayout TablaCuentas()
{
    return {
        "Cuentas",
        {
            db::holding({"CODIGO", Integer}, db::code()),
            db::holding({"RUBRO", SmallInt}, NumerosQueNombran::Rubro),
            {"DESCRIPCION", String, 255},
        },
        {"CODIGO"},
        {
            {"byRubro", {"RUBRO"}},
            {"byDesc", {"DESCRIPCION"}},
        },
    };
}
