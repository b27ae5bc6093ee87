#include "TablasContabilidad.h"

using enum db::FieldType;

// The invoices of a payment order. The key starts with OPAGO_ID so that the table can follow
// its order as a detail; ID numbers the lines within the order.
db::TableLayout TablaOPagoD()
{
    return {
        "OPagoD",
        {
            db::holding({"OPAGO_ID", Integer}, db::code()),
            db::holding({"ID", SmallInt}, db::code()),
            db::holding({"FACTURA_ID", Float}, db::code()),
            db::holding({"IMPORTE", Currency}, db::money()),
        },
        {"OPAGO_ID", "ID"},
        {},
    };
}
