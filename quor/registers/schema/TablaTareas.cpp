#include "TablasRegistros.h"

using enum db::FieldType;

// The caretakers' tasks with the union's monthly pay for each of the four building categories.
// Codes 1 to 99 come from the salary scale; users' own tasks start at 100.
db::TableLayout TablaTareas()
{
    return {
        "Tareas",
        {
            {"CODIGO", Integer},
            {"DESCRIPCION", String, 50},
            {"CAT1", Currency},
            {"CAT2", Currency},
            {"CAT3", Currency},
            {"CAT4", Currency},
        },
        {"CODIGO"},
        {},
    };
}
