#include "TablasCobranzas.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// One row per receipt. The number comes from the table's own counter, so it stays unique when
// several workstations post at once; writers read it back after the post.
db::TableLayout TablaRecibos()
{
    return {
        "Recibos",
        {
            db::holding({"NUMERO", AutoInc}, db::code()),
            {"FECHA", Date},
            db::holding({"EDIFICIO", SmallInt}, NumerosQueNombran::Edificio),
            db::holding({"PROPIETARIO", Float}, NumerosQueNombran::Propietario),
            db::holding({"CUENTA", Float}, NumerosQueNombran::Cuenta),
            db::holding({"TOTAL", Float}, db::money()),
            {"CANCELADO", Boolean},
        },
        {"NUMERO"},
        {},
    };
}
