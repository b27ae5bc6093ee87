#include "TablasContabilidad.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// Accounting periods of each building; Cierre stays empty while the period is open. Sheets
// and templates find a period by building and description through "byDesc".
db::TableLayout TablaPeriodos()
{
    return {
        "Periodos",
        {
            db::holding({"Periodo", SmallInt}, db::code()),
            {"Descripcion", String, 50},
            db::holding({"Edificio", SmallInt}, NumerosQueNombran::Edificio),
            {"Cierre", Date},
        },
        {"Edificio", "Periodo"},
        {
            {"byDesc", {"Edificio", "Descripcion"}},
        },
    };
}
