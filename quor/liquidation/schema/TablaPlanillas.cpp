#include "TablasLiquidacion.h"

#include "ImportesDeLinea.h"

using enum db::FieldType;

// The lines of the expense sheets, by building, sheet number, account, rubro and item: the title
// row of a rubro at item 0, its lines, and its subtotal row at item 99999. A line sent from a
// voucher keeps the voucher's number in REF.
db::TableLayout TablaPlanillas()
{
    return {
        "Planillas",
        Campos{
            {"EDIFICIO", Float},
            {"TIPOCUENTA", Float},
            {"NUMERO", Float},
            {"RUBRO", SmallInt},
            {"ITEM", Float},
            {"CONTROL", Float},
            {"REF", Float},
            {"CUENTA", Float},
            {"DETALLE", String, 255},
        } + ImportesDeLinea(),
        {"EDIFICIO", "NUMERO", "TIPOCUENTA", "RUBRO", "ITEM"},
        {},
    };
}
