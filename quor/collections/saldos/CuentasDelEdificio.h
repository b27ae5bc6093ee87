#pragma once

#include <QList>
#include <QString>

class TDM1;

// An expense account of a building: its number and its name.
struct CuentaDeEdificio {
    int numero = 0;
    QString nombre;
};

// The expense accounts of building `edificio` (its rows of `Accounts` that are not bank accounts),
// in number order, with `Accounts` left filtered to them. A building that has none gets its
// ordinary account 0 "Expensas comunes", coded with the first four characters of
// `nombreEdificio`, so that every building has an account to keep balances in. FallaDePlanilla
// when the table cannot be read or the account added.
QList<CuentaDeEdificio> CuentasDelEdificio(TDM1 &dm, int edificio, const QString &nombreEdificio);
