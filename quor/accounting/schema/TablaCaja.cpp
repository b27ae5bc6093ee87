#include "TablasContabilidad.h"

#include "common/TablasComunes.h"

using enum db::FieldType;

// Values in portfolio: cheques and foreign currency received at the desk and not yet deposited
// or sold. REF, the row number, is the key because new rows are numbered after the last row of
// the whole table in key order. LIQUIDACIO and MONTO_OUT belong to the table file but nothing
// writes them. NOMBRE is a copy of the owner's name and BANCO of a bank account's name (or the bank
// the clerk types), each as wide as the original.
db::TableLayout TablaCaja()
{
    return {
        "Caja",
        {
            {"EDIFICIO", SmallInt},
            {"CUENTA", Float},
            {"FECHA", Date},
            {"PERIODO", SmallInt},
            {"REF", Float},
            {"HORA", String, 8},
            {"COD", Float},
            CopiaDe("NOMBRE", TablaPropieta(), "NOMBRE"),
            {"CONCEPTO", String, 50},
            {"LIQUIDACIO", Float},
            {"MONTO_IN", Float},
            {"MONTO_OUT", Float},
            {"DIVISA", SmallInt},
            {"CHEQUE", Boolean},
            {"NUMERO", String, 15},
            CopiaDe("BANCO", TablaAccounts(), "NOMBRE"),
            {"FECHA_CH", Date},
            {"COBRADO", Boolean},
            {"GASTO_COD", Float},
            {"INTERES", Float},
            {"GASTO", Float},
            {"EXPENSA", Float},
        },
        {"REF"},
        {
            {"byFecha", {"FECHA"}},
            {"byFecha_Ch", {"FECHA_CH"}},
        },
    };
}
