#include "TablasContabilidad.h"

using enum db::FieldType;

// What each payment of a supplier voucher wrote in the ledger, written in the payment's own
// transaction: a row for each movement (MOVIMIENTO, its NroOp) a payment booked for a voucher
// (GASTO, its REF), with the payment's row in the supplier's account (PROVEEDOR, NROOP). A
// payment that booked no movement yet (a deferred cheque before its date) has one row whose
// MOVIMIENTO is 0, as no movement is numbered 0. A movement that paid several vouchers at once
// (the extraction of a payment order's cheque or transfer) has a row for each. The movements of a
// payment are then read, never matched by their amounts or details; a payment booked before the
// table existed has no row.
db::TableLayout TablaRegistroDePagos()
{
    return {
        "RegistroDePagos",
        {
            db::holding({"GASTO", Integer}, db::code()),
            db::holding({"PROVEEDOR", Float}, db::code()),
            db::holding({"NROOP", Float}, db::code()),
            db::holding({"MOVIMIENTO", Integer}, db::code()),
        },
        {"GASTO", "PROVEEDOR", "NROOP", "MOVIMIENTO"},
        {
            {"byPago", {"PROVEEDOR", "NROOP"}},
            {"byMovimiento", {"MOVIMIENTO"}},
        },
    };
}
