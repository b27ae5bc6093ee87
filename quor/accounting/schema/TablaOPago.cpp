#include "TablasContabilidad.h"

using enum db::FieldType;

// Payment orders: the header of each order, numbered when the order dialog is accepted.
db::TableLayout TablaOPago()
{
    return {
        "OPago",
        {
            {"ID", Integer},
            {"FECHA", Date},
            {"PROVEEDOR", Integer},
            {"TOTAL", Currency},
            {"NOTAS", Memo},
        },
        {"ID"},
        {},
    };
}
