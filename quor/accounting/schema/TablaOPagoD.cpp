#include "TablasContabilidad.h"

using enum db::FieldType;

// The invoices of a payment order. The key starts with OPAGO_ID so that the table can follow
// its order as a detail; ID numbers the lines within the order.
db::TableLayout TablaOPagoD()
{
    return {
        "OPagoD",
        {
            {"OPAGO_ID", Integer},
            {"ID", SmallInt},
            {"FACTURA_ID", Float},
            {"IMPORTE", Currency},
        },
        {"OPAGO_ID", "ID"},
        {},
    };
}
