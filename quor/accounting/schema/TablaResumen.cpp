#include "TablasContabilidad.h"

using enum db::FieldType;

// The period summary of a building: one subtotal row per account and rubro, one total row per
// account and one for the building, each under its reserved rubro code. The closing reads it
// account by account through "ByCuenta".
db::TableLayout TablaResumen()
{
    return {
        "Resumen",
        {
            {"Edificio", SmallInt},
            {"Periodo", SmallInt},
            {"Fecha", Date},
            {"Cuenta", SmallInt},
            {"Subcuenta", SmallInt},
            {"Detalle", String, 50},
            {"Debe", Currency},
            {"Haber", Currency},
            {"Total", Currency},
        },
        {"Edificio", "Periodo", "Cuenta", "Subcuenta"},
        {
            {"ByCuenta", {"Cuenta", "Subcuenta"}},
        },
    };
}
