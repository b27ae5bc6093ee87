#include "TablasRegistros.h"

using enum db::FieldType;

// The lines of a pay slip; the key lets a slip hold each concept once. CODIGO is the concept's
// number and CONCEPTO its name as copied when the line was entered.
db::TableLayout TablaSueldosD()
{
    return {
        "SueldosD",
        {
            db::holding({"SUELDO_ID", Integer}, db::code()),
            db::holding({"CODIGO", Integer}, db::code()),
            {"CONCEPTO", String, 100},
            db::holding({"UNIDADES", Float}, db::quantity(0, db::MoneyLimit)),
            db::holding({"REM_CON_RET", Currency}, db::money()),
            db::holding({"REM_EXENTAS", Currency}, db::money()),
            db::holding({"DESCUENTOS", Currency}, db::money()),
        },
        {"SUELDO_ID", "CODIGO"},
        {},
    };
}
