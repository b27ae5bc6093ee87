#include "TablasRegistros.h"

using enum db::FieldType;

// One row per pay slip of a caretaker, with its totals and payment data. The building and task
// are those of the caretaker when the slip was made.
db::TableLayout TablaSueldos()
{
    return {
        "Sueldos",
        {
            {"ID", AutoInc},
            {"EDIFICIO", Integer},
            {"ENCARGADO", Integer},
            {"TAREA", Integer},
            {"PERIODO", String, 50},
            {"TOTAL_CON_RET", Currency},
            {"TOTAL_EXENTAS", Currency},
            {"TOTAL_DESCUENTOS", Currency},
            {"TOTAL_NETO", Currency},
            {"RECIBO_NRO", Integer},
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
