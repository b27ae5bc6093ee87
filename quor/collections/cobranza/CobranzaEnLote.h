#pragma once

#include "quor/collections/cobranza/ImputacionDeCobranza.h"

// The ledger channel of a batch collection, apart from the networks' import modes.
inline constexpr int ColumnaDeLote = 19;

// One owner's payment in a batch collection of a building: the amount and every balance row of
// the owner, in account order.
struct CobroDeLote : PagoDePropietario {
    qint64 monto = 0; // ten-thousandths
    QList<SaldoDeCuenta> saldos;
};

// What the amount pays, each debt in part when the amount falls short: the interest of every
// account, then its particular expenses, then its expenses, each pass from the last account to
// the first. What is left is a payment in advance on the first account, added to any credit it
// already holds. Each payment is a ledger movement, a current-account entry with the balances
// after it, and the balance row's new balances; the rows' dates stay. No receipt.
PlanDeCobranza PlanificarCobroDeLote(const CobroDeLote &cobro);
