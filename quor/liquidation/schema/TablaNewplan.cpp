#include "TablasLiquidacion.h"

#include "ImportesDeLinea.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// The fixed rows of each building and account, which every new sheet of that account starts
// with: the fields of a sheet line that carry over from sheet to sheet.
db::TableLayout TablaNewplan()
{
    return {
        "Newplan",
        Campos{
            db::holding({"EDIFICIO", Float}, NumerosQueNombran::Edificio),
            db::holding({"TIPOCUENTA", Float}, NumerosQueNombran::Cuenta),
            db::holding({"ITEM", Float}, db::ordinal()),
            db::holding({"CUENTA", Float}, db::code()),
            db::holding({"RUBRO", SmallInt}, NumerosQueNombran::Rubro),
            {"DETALLE", String, 254},
        } + ImportesDeLinea(),
        {"EDIFICIO", "TIPOCUENTA", "RUBRO", "ITEM"},
        {},
    };
}
