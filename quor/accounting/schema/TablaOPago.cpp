#include "TablasContabilidad.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// Payment orders: the header of each order, numbered when the order dialog is accepted.
db::TableLayout TablaOPago()
{
    return {
        "OPago",
        {
            db::holding({"ID", Integer}, db::code()),
            {"FECHA", Date},
            db::holding({"PROVEEDOR", Integer}, NumerosQueNombran::Proveedor),
            db::holding({"TOTAL", Currency}, db::money()),
            {"NOTAS", Memo},
        },
        {"ID"},
        {},
    };
}
