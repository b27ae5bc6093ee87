#include "TablasRegistros.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// The lawsuits for or against each building (CONSORCIO is the building code); MONTO is the
// amount claimed, never below zero.
db::TableLayout TablaJuicios()
{
    return {
        "Juicios",
        {
            db::holding({"CODIGO", AutoInc}, db::code()),
            db::holding({"CONSORCIO", Integer}, NumerosQueNombran::Edificio),
            db::holding({"UNIDAD", Integer}, db::code()),
            {"CARATULA", String, 50},
            {"OBJETO", String, 50},
            {"ESTADO", String, 50},
            {"EXPEDIENTE", String, 50},
            {"JUZGADO", String, 100},
            db::holding({"MONTO", Currency}, db::moneyFromZero()),
        },
        {"CODIGO"},
        {},
    };
}
