#include "TablasRegistros.h"

using enum db::FieldType;

// The lines of a pay slip; the key lets a slip hold each concept once. CODIGO is the concept's
// number and CONCEPTO its name as copied when the line was entered.
db::TableLayout TablaSueldosD()
{
    return {
        "SueldosD",
        {
            {"SUELDO_ID", Integer},
            {"CODIGO", Integer},
            {"CONCEPTO", String, 100},
            {"UNIDADES", Float},
            {"REM_CON_RET", Currency},
            {"REM_EXENTAS", Currency},
            {"DESCUENTOS", Currency},
        },
        {"SUELDO_ID", "CODIGO"},
        {},
    };
}
