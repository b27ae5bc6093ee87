#pragma once

#include <QList>
#include <QtGlobal>

// How a payment order spreads one means of payment over its invoices, in whole ten-thousandths.
// The order's execution and the later registration of its deferred cheque both walk this way, so
// the cheque's expenses are the parts it actually paid.

// An invoice of the order as the walk sees it: what is still owed and whether it is paid (or
// could not be paid: not found, paid elsewhere); the walk passes over paid ones.
struct SaldoEnOrden {
    qint64 saldo = 0;
    bool pagada = false;
};

// The part of one means that went to invoice `factura` (its index in the order), and whether the
// invoice is paid after it.
struct ParteDeMedio {
    int factura = 0;
    qint64 importe = 0;
    bool saldada = false;
};

// Applies `monto` to the invoices from the first while something is left: an invoice owing no
// more than what is left is paid whole; otherwise it takes the rest, and a remainder below a cent
// counts as paid with nothing owed. What is left after the last invoice goes nowhere. `saldos` is
// updated.
QList<ParteDeMedio> RepartirMedio(QList<SaldoEnOrden> &saldos, qint64 monto);
