#include "TablasRegistros.h"

#include "common/CamposNumerados.h"

using enum db::FieldType;

// The caretakers' tasks with the union's monthly pay for each of the four building categories.
// Codes 1 to 99 come from the salary scale; users' own tasks start at 100.
db::TableLayout TablaTareas()
{
    return {
        "Tareas",
        Campos{
            db::holding({"CODIGO", Integer}, db::code()),
            {"DESCRIPCION", String, 50},
        }
            + CamposNumerados("CAT%1", 1, 4, Currency, db::moneyFromZero()),
        {"CODIGO"},
        {},
    };
}
