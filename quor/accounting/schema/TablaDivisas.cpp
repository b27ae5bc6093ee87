#include "TablasContabilidad.h"

using enum db::FieldType;

// Currency types; code 1 is the local currency. COEF is the last rate used at the desk.
db::TableLayout TablaDivisas()
{
    return {
        "Divisas",
        {
            db::holding({"CODIGO", SmallInt}, db::code()),
            db::holding({"COEF", Float}, db::rate(0, db::MoneyLimit).called("la cotización")),
            {"DESCRIPCIO", String, 25},
        },
        {"CODIGO"},
        {},
    };
}
