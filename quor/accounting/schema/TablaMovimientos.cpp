#include "TablasContabilidad.h"
#include "common/NumerosQueNombran.h"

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
            db::holding({"NroOp", Integer}, db::code()),
            db::holding({"Periodo", SmallInt}, db::code()),
            db::holding({"Edificio", SmallInt}, NumerosQueNombran::Edificio),
            {"Fecha", Date},
            {"Hora", Time},
            db::holding({"Cuenta", SmallInt}, NumerosQueNombran::Cuenta),
            db::holding({"Moneda", Integer}, db::code()),
            db::holding({"Subcuenta", SmallInt}, NumerosQueNombran::Rubro),
            {"Detalle", String, 100},
            db::holding({"Debe", Currency}, db::money()),
            db::holding({"Haber", Currency}, db::money()),
            db::holding({"Ref", Integer}, db::codeFrom(-1, db::Domain::Widest)),
            db::holding({"Columna", SmallInt}, db::code()),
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
