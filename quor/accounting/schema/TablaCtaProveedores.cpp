#include "TablasContabilidad.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// Each supplier's running account over all buildings; SALDO is the balance after the row in key
// order, and the opening balance takes NROOP -1 so that it sorts first. COD, CONTABLE and
// DIFERIDO link a row to its invoice, ledger movement and deferred cheque.
db::TableLayout TablaCtaProveedores()
{
    return {
        "CtaProveedores",
        {
            db::holding({"NROOP", Float}, db::codeFrom(-1, db::Domain::Widest)),
            db::holding({"EDIFICIO", Float}, NumerosQueNombran::Edificio),
            db::holding({"PROVEEDOR", Float}, NumerosQueNombran::Proveedor),
            {"FECHA", Date},
            {"CONCEPTO", String, 50},
            db::holding({"DEBE", Float}, db::money()),
            db::holding({"HABER", Float}, db::money()),
            db::holding({"SALDO", Float}, db::money()),
            db::holding({"COD", Float}, db::codeFrom(-1, db::Domain::Widest)),
            db::holding({"CONTABLE", Float}, db::code()),
            db::holding({"DIFERIDO", Float}, db::code()),
            db::holding({"OP", Integer}, db::code()),
        },
        {"PROVEEDOR", "NROOP"},
        {
            {"byCod", {"COD"}},
        },
    };
}
