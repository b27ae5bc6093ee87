#include "TablasLiquidacion.h"

#include "common/CamposNumerados.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// The supplier vouchers charged to a building, account, rubro and prorated column, with what is
// still to pay and whether a liquidation or a payment order has taken them. COLUMNA counts among
// the building's prorated columns only.
db::TableLayout TablaGastos()
{
    return {
        "Gastos",
        Campos{
            db::holding({"REF", Float}, db::code()),
            db::holding({"EDIFICIO", SmallInt}, NumerosQueNombran::Edificio),
            db::holding({"CUENTA", Float}, NumerosQueNombran::Cuenta),
            db::holding({"PROVEEDOR", Float}, NumerosQueNombran::Proveedor),
            {"FECHA", Date},
            {"HORA", String, 8},
            {"COMPROBANT", String, 1},
            {"LETRA", String, 1},
            // The point of sale, shown with at least four digits.
            db::holding({"PV", SmallInt}, db::code()),
            db::holding({"NUMERO", Float}, db::code()),
            db::holding({"IMPORTE", Currency}, db::money()),
            db::holding({"SALDO", Currency}, db::money()),
            // 0 or a position past the building's prorated columns sends the amount to none.
            db::holding({"COLUMNA", Float}, db::code()),
            {"VENCIMIEN1", Date},
            {"VENCIMIEN2", Date},
            {"RECORDAR1", Boolean},
            {"RECORDAR2", Boolean},
            db::holding({"RUBRO", SmallInt}, NumerosQueNombran::Rubro),
            db::holding({"SUBCUENTA", Float}, db::code()),
        }
            + CamposNumerados("DESC%1", 1, 4, String, 255)
            + Campos{
                {"MARCADO", Boolean},
                {"PAGADO", Boolean},
                {"FECHA_PAG", Date},
                {"LIQUIDADO", Boolean},
                {"FECHA_LIQ", Date},
                {"PERIODO", String, 30},
                db::holding({"OP", Integer}, db::code()),
            },
        {"REF"},
        {{"ByNumero", {"NUMERO"}}, {"ByFecha", {"FECHA"}}},
    };
}
