#include "TablasRegistros.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// The members of each building's administration council (CONSORCIO is the building code).
db::TableLayout TablaConsejo()
{
    return {
        "Consejo",
        {
            db::holding({"CODIGO", AutoInc}, db::code()),
            db::holding({"CONSORCIO", Integer}, NumerosQueNombran::Edificio),
            {"NOMBRE", String, 50},
            {"PISODTO", String, 20},
            {"CELULAR", String, 50},
            {"TELEFONO", String, 50},
            {"MAIL", String, 100},
        },
        {"CODIGO"},
        {},
    };
}
