#include "TablasContabilidad.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// Deferred cheques issued to suppliers, posted to the ledger only when registered as paid.
// Subcuenta and Gasto hold -1 when the cheque of a payment order pays several invoices.
db::TableLayout TablaDiferidos()
{
    return {
        "Diferidos",
        {
            db::holding({"NroOp", Float}, db::code()),
            {"Fecha", Date},
            {"Fecha_Ch", Date},
            db::holding({"Edificio", SmallInt}, NumerosQueNombran::Edificio),
            db::holding({"Cuenta", Float}, NumerosQueNombran::Cuenta),
            db::holding({"Subcuenta", Float}, db::codeFrom(-1, db::Domain::Widest)),
            db::holding({"Gasto", Float}, db::codeFrom(-1, db::Domain::Widest)),
            {"Concepto", String, 50},
            {"Numero", String, 15},
            {"Banco", String, 30},
            db::holding({"Importe", Float}, db::money()),
            {"PAGADO", Boolean},
            db::holding({"OP", Integer}, db::code()),
        },
        {"NroOp"},
        {
            {"byFecha", {"Fecha"}},
        },
    };
}
