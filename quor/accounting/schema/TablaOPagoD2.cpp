#include "TablasContabilidad.h"

using enum db::FieldType;

// The means of payment of a payment order, a detail of the order like its invoices.
db::TableLayout TablaOPagoD2()
{
    return {
        "OPagoD2",
        {
            {"OPAGO_ID", Integer},
            {"ID", Integer},
            {"TIPO", String, 10},
            {"MONTO", Currency},
            {"NUMERO", Integer},
            {"FECHA", Date},
            {"BANCO", String, 50},
        },
        {"OPAGO_ID", "ID"},
        {},
    };
}
