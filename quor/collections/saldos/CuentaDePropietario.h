#pragma once

#include <QDate>
#include <QString>

class TDM1;

// One owner's account of a building, as the current-account window shows it.
struct CuentaDePropietario {
    double propietario = 0;
    int edificio = 0;
    int cuenta = 0;
    QString nombreCuenta; // the account's name as listed
};

// "Propietari = 5001 and Cuenta = 0": the filter of the owner's entries and balance row of the
// account.
QString FiltroDeCuenta(double propietario, int cuenta);

// `Saldos` on the owner's balance row of the account, within its view. FallaDePlanilla when the
// view holds none, or when it could not be read (then said so, never as a missing row).
void IrAlSaldo(TDM1 &dm, double propietario, int cuenta);

// The owner's balance row of the account, added to `Saldos` when the owner has none: dated
// `fecha`, described by the account's name, with the three balances at 0 and no legal action.
// True when it was added (`Saldos` then stands on it). FallaDePlanilla when it cannot be.
bool AgregarSaldoSiFalta(TDM1 &dm, const CuentaDePropietario &cuenta, const QDate &fecha);

// `CtaCte` filtered to the owner's entries of the account; when there are none, the opening
// entry "Saldo anterior" dated `fecha` with its balances and total at 0 is added. True when it
// was. FallaDePlanilla when it cannot be.
bool AbrirConSaldoAnterior(TDM1 &dm, const CuentaDePropietario &cuenta, const QDate &fecha);
