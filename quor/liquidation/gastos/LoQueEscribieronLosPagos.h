#pragma once

#include "quor/foundation/datos/RegistroDePagos.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class TDM1;

// What the payments of a voucher wrote, read inside the operation that deletes or changes the
// voucher or one of its payments. Every read here goes through the folder's SQL on the
// operation's own connection, so it sees the rows as they stand inside it and leaves the shared
// table objects where they are; a read that fails is FallaDePlanilla, never "nothing".

// One payment of a voucher.
struct PagoEscrito {
    FilaDePago fila;            // its row in the supplier's account (supplier 0: no row of its own)
    double haber = 0;           // what that row credited the supplier
    QList<qint64> movimientos;  // the ledger movements it booked for the voucher
    double diferido = 0;        // the deferred cheque it wrote (0: none)
    QList<qint64> otrosGastos;  // other vouchers the same rows paid (a payment order's cheque or transfer)
    QString noHallado;          // what an earlier version's payment booked that cannot be found
};

// The payments of voucher `gasto`, in the order of the supplier's account: those the record of
// payments notes and, for a payment booked before the record, the row of the supplier's account
// that names its movement or deferred cheque. A payment order that paid the voucher before the
// record, with means it never linked to it (a cheque, a deferred cheque, a transfer's
// extraction), is told as a payment with no row and only `noHallado`.
QList<PagoEscrito> PagosDelComprobante(TDM1 &dm, qint64 gasto);
// The payment of voucher `gasto` whose row in the supplier's account is `fila`. Before the record,
// the row names one movement: the expense, or the extraction of a transfer or of a cheque of the
// day, whose expense was booked just before it and is taken only when it holds that payment's
// amount, date, building and reference.
PagoEscrito PagoDelComprobante(TDM1 &dm, qint64 gasto, const FilaDePago &fila);
// The voucher and the payment that booked movement `movimiento`: the record's, or before it the
// supplier-account row that names it; nothing when no payment did.
std::optional<std::pair<qint64, FilaDePago>> PagoDelMovimiento(TDM1 &dm, qint64 movimiento);

// Whether voucher `gasto` is in an accepted liquidation, as stored now; nothing when it is gone.
std::optional<bool> ComprobanteLiquidado(TDM1 &dm, qint64 gasto);

// Refuses (FallaDePlanilla) a payment of voucher `gasto` whose rows also paid other vouchers:
// they are neither deleted nor changed for one of them.
void ExigirPagoPropio(qint64 gasto, const PagoEscrito &pago);

// Deletes what `pago` wrote: its movements (the ledger's rule refuses one of a closed period, and
// with it the whole operation), its deferred cheque and its row in the supplier's account. Inside
// the caller's operation; the table objects keep the filter and order their windows gave them.
void BorrarLoEscrito(TDM1 &dm, const PagoEscrito &pago);

// What the user is told once an operation is over about `noHallados`, the parts of earlier
// payments it could not find: where to look for them. Empty when there are none.
QString AvisoDeNoHallados(const QStringList &noHallados);
