#include "TablasContabilidad.h"

#include "common/TablasComunes.h"
#include "common/NumerosQueNombran.h"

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
            db::holding({"EDIFICIO", SmallInt}, NumerosQueNombran::Edificio),
            db::holding({"CUENTA", Float}, NumerosQueNombran::Cuenta),
            {"FECHA", Date},
            db::holding({"PERIODO", SmallInt}, db::code()),
            db::holding({"REF", Float}, db::code()),
            {"HORA", String, 8},
            db::holding({"COD", Float}, NumerosQueNombran::Propietario),
            CopiaDe("NOMBRE", TablaPropieta(), "NOMBRE"),
            {"CONCEPTO", String, 50},
            db::holding({"LIQUIDACIO", Float}, db::code()),
            db::holding({"MONTO_IN", Float}, db::money()),
            db::holding({"MONTO_OUT", Float}, db::money()),
            db::holding({"DIVISA", SmallInt}, db::code()),
            {"CHEQUE", Boolean},
            {"NUMERO", String, 15},
            CopiaDe("BANCO", TablaAccounts(), "NOMBRE"),
            {"FECHA_CH", Date},
            {"COBRADO", Boolean},
            db::holding({"GASTO_COD", Float}, db::code()),
            db::holding({"INTERES", Float}, db::money()),
            db::holding({"GASTO", Float}, db::money()),
            db::holding({"EXPENSA", Float}, db::money()),
        },
        {"REF"},
        {
            {"byFecha", {"FECHA"}},
            {"byFecha_Ch", {"FECHA_CH"}},
        },
    };
}
