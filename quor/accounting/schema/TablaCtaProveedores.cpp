#include "TablasContabilidad.h"

using enum db::FieldType;

// Each supplier's running account over all buildings; SALDO is the balance after the row in key
// order, and the opening balance takes NROOP -1 so that it sorts first. COD, CONTABLE and
// DIFERIDO link a row to its invoice, ledger movement and deferred cheque.
db::TableLayout TablaCtaProveedores()
{
    return {
        "CtaProveedores",
        {
            {"NROOP", Float},
            {"EDIFICIO", Float},
            {"PROVEEDOR", Float},
            {"FECHA", Date},
            {"CONCEPTO", String, 50},
            {"DEBE", Float},
            {"HABER", Float},
            {"SALDO", Float},
            {"COD", Float},
            {"CONTABLE", Float},
            {"DIFERIDO", Float},
            {"OP", Integer},
        },
        {"PROVEEDOR", "NROOP"},
        {
            {"byCod", {"COD"}},
        },
    };
}
