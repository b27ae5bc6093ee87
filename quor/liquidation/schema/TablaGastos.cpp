#include "TablasLiquidacion.h"

#include "common/CamposNumerados.h"

using enum db::FieldType;

// The supplier vouchers charged to a building, account, rubro and prorated column, with what is
// still to pay and whether a liquidation or a payment order has taken them. COLUMNA counts among
// the building's prorated columns only.
db::TableLayout TablaGastos()
{
    return {
        "Gastos",
        Campos{
            {"REF", Float},
            {"EDIFICIO", SmallInt},
            {"CUENTA", Float},
            {"PROVEEDOR", Float},
            {"FECHA", Date},
            {"HORA", String, 8},
            {"COMPROBANT", String, 1},
            {"LETRA", String, 1},
            {"PV", SmallInt},
            {"NUMERO", Float},
            {"IMPORTE", Currency},
            {"SALDO", Currency},
            {"COLUMNA", Float},
            {"VENCIMIEN1", Date},
            {"VENCIMIEN2", Date},
            {"RECORDAR1", Boolean},
            {"RECORDAR2", Boolean},
            {"RUBRO", SmallInt},
            {"SUBCUENTA", Float},
        }
            + CamposNumerados("DESC%1", 1, 4, String, 255)
            + Campos{
                {"MARCADO", Boolean},
                {"PAGADO", Boolean},
                {"FECHA_PAG", Date},
                {"LIQUIDADO", Boolean},
                {"FECHA_LIQ", Date},
                {"PERIODO", String, 30},
                {"OP", Integer},
            },
        {"REF"},
        {{"ByNumero", {"NUMERO"}}, {"ByFecha", {"FECHA"}}},
    };
}
