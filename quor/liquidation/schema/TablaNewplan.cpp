#include "TablasLiquidacion.h"

#include "ImportesDeLinea.h"

using enum db::FieldType;

// The fixed rows of each building and account, which every new sheet of that account starts
// with: the fields of a sheet line that carry over from sheet to sheet.
db::TableLayout TablaNewplan()
{
    return {
        "Newplan",
        Campos{
            {"EDIFICIO", Float},
            {"TIPOCUENTA", Float},
            {"ITEM", Float},
            {"CUENTA", Float},
            {"RUBRO", SmallInt},
            {"DETALLE", String, 254},
        } + ImportesDeLinea(),
        {"EDIFICIO", "TIPOCUENTA", "RUBRO", "ITEM"},
        {},
    };
}
