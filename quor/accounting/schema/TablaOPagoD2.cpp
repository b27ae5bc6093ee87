#include "TablasContabilidad.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// The means of payment of a payment order, a detail of the order like its invoices.
db::TableLayout TablaOPagoD2()
{
    return {
        "OPagoD2",
        {
            db::holding({"OPAGO_ID", Integer}, db::code()),
            db::holding({"ID", Integer}, db::code()),
            {"TIPO", String, 10},
            db::holding({"MONTO", Currency}, db::money()),
            db::holding({"NUMERO", Integer}, NumerosQueNombran::Cheque),
            {"FECHA", Date},
            {"BANCO", String, 50},
        },
        {"OPAGO_ID", "ID"},
        {},
    };
}
