#include "TablasLiquidacion.h"

#include "ImportesDeLinea.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// The lines of the expense sheets, by building, sheet number, account, rubro and item: the title
// row of a rubro at item 0, its lines, and its subtotal row at item 99999. A line sent from a
// voucher keeps the voucher's number in REF.
db::TableLayout TablaPlanillas()
{
    return {
        "Planillas",
        Campos{
            db::holding({"EDIFICIO", Float}, NumerosQueNombran::Edificio),
            db::holding({"TIPOCUENTA", Float}, NumerosQueNombran::Cuenta),
            db::holding({"NUMERO", Float}, db::code()),
            db::holding({"RUBRO", SmallInt}, NumerosQueNombran::Rubro),
            db::holding({"ITEM", Float}, db::ordinal()),
            db::holding({"CONTROL", Float}, db::code()),
            db::holding({"REF", Float}, db::code()),
            db::holding({"CUENTA", Float}, db::code()),
            {"DETALLE", String, 255},
        } + ImportesDeLinea(),
        {"EDIFICIO", "NUMERO", "TIPOCUENTA", "RUBRO", "ITEM"},
        {},
    };
}
