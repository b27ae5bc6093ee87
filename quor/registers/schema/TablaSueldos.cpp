#include "TablasRegistros.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// One row per pay slip of a caretaker, with its totals and payment data. The building and task
// are those of the caretaker when the slip was made.
db::TableLayout TablaSueldos()
{
    return {
        "Sueldos",
        {
            db::holding({"ID", AutoInc}, db::code()),
            db::holding({"EDIFICIO", Integer}, NumerosQueNombran::Edificio),
            db::holding({"ENCARGADO", Integer}, db::code()),
            db::holding({"TAREA", Integer}, db::code()),
            {"PERIODO", String, 50},
            db::holding({"TOTAL_CON_RET", Currency}, db::money()),
            db::holding({"TOTAL_EXENTAS", Currency}, db::money()),
            db::holding({"TOTAL_DESCUENTOS", Currency}, db::money()),
            db::holding({"TOTAL_NETO", Currency}, db::money()),
            db::holding({"RECIBO_NRO", Integer}, db::code()),
            {"LUGAR_FECHA_PAGO", String, 50},
            {"FORMA_PAGO", String, 50},
            {"BANCO_PAGO", String, 50},
            {"CUENTA", String, 50},
            {"LEY_17250_MES", String, 30},
            {"LEY_17250_BANCO", String, 50},
            {"LEY_17250_FECHA", Date},
        },
        {"ID"},
        {},
    };
}
