#pragma once

#include <QList>
#include <QString>

class TDM1;

// An account of the Roela bank as its text lists it: the consortium, its account, CBU and the
// identifier that ends each account's block.
struct CuentaRoela {
    QString consorcio, cuenta, cbu, id;
};

// The accounts of a text copied from the bank: each line may hold the labels "Consorcio:",
// "Cuenta:", "CBU:" and "ID:" anywhere; a value is the rest of its line (skipping the character
// right after the colon of "Consorcio:" and "Cuenta:"), and values carry over from line to line,
// so each "ID:" completes an account with the last values seen.
QList<CuentaRoela> LeerCuentasRoela(const QString &texto);

// Adds each account as a collection account shared by every building, the slip "Boleta ROELA " +
// consortium with the bank's template and agreement 4470, numbered after the highest code. One
// operation: all of them or none, FallaDePlanilla with the reason when it fails.
void ImportarCuentasRoela(TDM1 &dm, const QList<CuentaRoela> &cuentas);
