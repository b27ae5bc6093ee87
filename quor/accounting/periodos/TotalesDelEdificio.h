#pragma once

#include <QList>

// The totals under the period summary of a building, in ten-thousandths, from the account totals
// in view and the cheques in portfolio. A bank account (numbered 1000 and above) holds money when
// its total is negative, so the banks' money is the opposite of their totals.
struct TotalesDelEdificio {
    qint64 edificio = 0; // the cash on hand: every account's total, banks included
    qint64 bancos = 0;   // the money in the banks
    qint64 cheques = 0;
    qint64 total = 0;    // the non-bank accounts and the cheques
    bool edificioEnRojo = false, bancosEnRojo = false, totalEnRojo = false;
};

struct TotalDeCuenta {
    int cuenta = 0;
    qint64 total = 0;
};

TotalesDelEdificio SumarTotalesDelEdificio(const QList<TotalDeCuenta> &cuentas, qint64 cheques);

// Whether a summary row's total is drawn in red: a bank's when it is positive (the bank is owed),
// any other account's when it is negative.
bool TotalEnRojo(int cuenta, qint64 total);
