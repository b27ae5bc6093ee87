#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class TDM1;

// A bank current account as the payment dialogs offer it.
struct CuentaBancaria {
    QString texto;        // "1001: Banco Nación", as the dialogs show it and the postings name it
    QVariant numero;      // its NUMERO, which the ledger and the deferred cheques file it under
    int edificio = -1;    // its building
    QString edificioName; // that building's name
};

// The current accounts of building 0 and of the buildings `filtroEdificios` names ("(Edificio =
// 5) or (Edificio = 6)"; empty: building 0 alone), in table order. A read that fails throws
// FallaDePlanilla (NoSePudoLeer): a list cut short is never offered as the whole.
QList<CuentaBancaria> CuentasBancarias(TDM1 &dm, const QString &filtroEdificios);
