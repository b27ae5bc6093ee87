#include "TablasContabilidad.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// The period summary of a building: one subtotal row per account and rubro, one total row per
// account and one for the building, each under its reserved rubro code. The closing reads it
// account by account through "ByCuenta".
db::TableLayout TablaResumen()
{
    return {
        "Resumen",
        {
            db::holding({"Edificio", SmallInt}, NumerosQueNombran::Edificio),
            db::holding({"Periodo", SmallInt}, db::code()),
            {"Fecha", Date},
            db::holding({"Cuenta", SmallInt}, NumerosQueNombran::Cuenta),
            db::holding({"Subcuenta", SmallInt}, NumerosQueNombran::Rubro),
            {"Detalle", String, 50},
            db::holding({"Debe", Currency}, db::money()),
            db::holding({"Haber", Currency}, db::money()),
            db::holding({"Total", Currency}, db::money()),
        },
        {"Edificio", "Periodo", "Cuenta", "Subcuenta"},
        {
            {"ByCuenta", {"Cuenta", "Subcuenta"}},
        },
    };
}
