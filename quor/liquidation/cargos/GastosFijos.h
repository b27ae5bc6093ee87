#pragma once

#include <QDate>
#include <QList>
#include <QString>

class TDM1;

// What posting the owners' fixed charges did.
struct ImputacionDeGastosFijos {
    int gastos = 0;              // current-account rows written
    QList<double> sinSaldo;      // owners skipped: no balance row for the account
};

// Posts the fixed charges of every owner of the `Propietarios` view into account `cuenta`: for
// each charge n with a description, a current-account row dated `fecha` with the particular-
// expense debit (GASTOS_DES, GASTOS_D, RUBRO) and the balances after it, and the owner's SALDO_G
// raised by the amount, so a second charge starts from the first. An owner without a balance row
// for the account is skipped and listed. A charge of 0 is posted as such; one below 0 or past the
// books' range is no charge, and refuses the posting naming the owner. One operation: all rows or
// none (FallaDePlanilla).
ImputacionDeGastosFijos ImputarGastosFijos(TDM1 &dm, int cuenta, const QDate &fecha);

// Why `monto` cannot be a fixed charge ("un gasto fijo va de 0.00 a 999,999,999.99"); empty when
// it can.
QString RechazoDeGastoFijo(double monto);

// The information that closes a posting of `gastos` charges.
QString MensajeDeImputacion(int gastos);
