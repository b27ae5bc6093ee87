#pragma once

#include <QList>
#include <QVariant>

namespace db { class Database; }

// The record of what each payment of a supplier voucher wrote in the ledger ("RegistroDePagos";
// its layout says how it is kept). Every writer of a payment notes its movements here inside the
// payment's own transaction; the data module's rules forget a movement and a supplier-account row
// here inside the write that deletes them, so the record never names a number the ledger or the
// account gave to another row since.

// A payment of a voucher, by its row in the supplier's account.
struct FilaDePago {
    double proveedor = 0;
    double nroOp = 0;
    bool operator==(const FilaDePago &) const = default;
};

// Payment `pago` of voucher `gasto` booked movement `movimiento` (0: it booked none yet).
struct AsientoDePago {
    qint64 gasto = 0;
    FilaDePago pago;
    qint64 movimiento = 0;
};

// Notes `asiento`; FallaDePlanilla with the table's refusal when it cannot.
void AnotarAsientoDePago(db::Database &base, const AsientoDePago &asiento);

// What the record holds of voucher `gasto`, of payment `pago` and of movement `movimiento`;
// FallaDePlanilla (NoSePudoLeer) when it cannot be read, never an empty list.
QList<AsientoDePago> RegistroDelGasto(db::Database &base, qint64 gasto);
QList<AsientoDePago> RegistroDelPago(db::Database &base, const FilaDePago &pago);
QList<AsientoDePago> RegistroDelMovimiento(db::Database &base, qint64 movimiento);

// For the rules of the tables whose rows the record names, inside the write that deletes the row:
// the record forgets movement `movimiento` (a value of NroOp), the payment whose supplier-account
// row is `pago`, and voucher `gasto`. db::Abort when it cannot, which refuses the delete.
void OlvidarMovimiento(db::Database &base, const QVariant &movimiento);
void OlvidarPago(db::Database &base, const FilaDePago &pago);
void OlvidarGasto(db::Database &base, const QVariant &gasto);
