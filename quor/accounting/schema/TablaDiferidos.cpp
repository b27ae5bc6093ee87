#include "TablasContabilidad.h"

using enum db::FieldType;

// Deferred cheques issued to suppliers, posted to the ledger only when registered as paid.
// Subcuenta and Gasto hold -1 when the cheque of a payment order pays several invoices.
db::TableLayout TablaDiferidos()
{
    return {
        "Diferidos",
        {
            {"NroOp", Float},
            {"Fecha", Date},
            {"Fecha_Ch", Date},
            {"Edificio", SmallInt},
            {"Cuenta", Float},
            {"Subcuenta", Float},
            {"Gasto", Float},
            {"Concepto", String, 50},
            {"Numero", String, 15},
            {"Banco", String, 30},
            {"Importe", Float},
            {"PAGADO", Boolean},
            {"OP", Integer},
        },
        {"NroOp"},
        {
            {"byFecha", {"Fecha"}},
        },
    };
}
