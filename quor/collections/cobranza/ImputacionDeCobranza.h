#pragma once

#include "quor/collections/cobranza/PlanDeCobranza.h"

#include <QList>
#include <QString>

// One account the clerk chose in a collection with automatic imputation, as its row of the list
// showed it.
struct TMyCobranza {
    int Cuenta = 0;
    QString Descripcion;
    double Capital = 0;    // expenses owed
    double Interes = 0;    // accumulated interest owed
    double Punitorios = 0; // late-payment interest
    int Dias = 0;          // days late
    double GastosPart = 0; // particular expenses owed
};

// One of the owner's balance rows as the desk read it.
struct SaldoDeCuenta {
    int cuenta = 0;
    double saldoE = 0, saldoI = 0, saldoG = 0;
};

// An amount received at the desk, to be spread over the chosen accounts of one owner.
struct CobranzaImputada : PagoDePropietario {
    double monto = 0;           // the amount received
    QList<TMyCobranza> cuentas; // chosen, in the list's order
    QList<SaldoDeCuenta> saldos; // every balance row of the owner
    QString nombreCuenta0;      // account 0's name, for the balance row made when it lacks one
};

// The receipt of the whole amount (account 0), then what the amount pays, in this order: each
// account's late-payment interest and accumulated interest, each account's particular expenses,
// the expenses of the other accounts in ascending order and then those of account 0 (the order
// the desk tells the clerk), each debt paid whole or skipped, the expenses paid in part with what
// is left. What still remains goes to account 0 as a payment on future expenses, on a balance
// row made for it when the owner has none. Then the receipt's lines.
PlanDeCobranza PlanificarImputacion(const CobranzaImputada &cobranza);
