#include "TablasRegistros.h"

using enum db::FieldType;

// The lawsuits for or against each building (CONSORCIO is the building code); MONTO is the
// amount claimed, never below zero.
db::TableLayout TablaJuicios()
{
    return {
        "Juicios",
        {
            {"CODIGO", AutoInc},
            {"CONSORCIO", Integer},
            {"UNIDAD", Integer},
            {"CARATULA", String, 50},
            {"OBJETO", String, 50},
            {"ESTADO", String, 50},
            {"EXPEDIENTE", String, 50},
            {"JUZGADO", String, 100},
            db::nonNegative({"MONTO", Currency}),
        },
        {"CODIGO"},
        {},
    };
}
