#include "TablasContabilidad.h"

using enum db::FieldType;

// The ledger of every building: one movement of money on one account, classified by a rubro.
// Debe is money out and Haber money in, as seen by the building; amounts are kept as currency.
// "byCuenta" orders by account and, within it, by rubro: the period summary of one building breaks
// its totals on that order. "byEdificio" nests the same order under the building: the grouped
// reports, which may span buildings, break theirs on it.
db::TableLayout TablaMovimientos()
{
    return {
        "Movimientos",
        {
            {"NroOp", Integer},
            {"Periodo", SmallInt},
            {"Edificio", SmallInt},
            {"Fecha", Date},
            {"Hora", Time},
            {"Cuenta", SmallInt},
            {"Moneda", Integer},
            {"Subcuenta", SmallInt},
            {"Detalle", String, 100},
            {"Debe", Currency},
            {"Haber", Currency},
            {"Ref", Integer},
            {"Columna", SmallInt},
            {"Cerrada", Boolean},
        },
        {"NroOp"},
        {
            {"byCuenta", {"Cuenta", "Subcuenta"}},
            {"byEdificio", {"Edificio", "Cuenta", "Subcuenta"}},
            {"byFecha", {"Fecha"}},
            {"byRef", {"Ref"}},
        },
    };
}
