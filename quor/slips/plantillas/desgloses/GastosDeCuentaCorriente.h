#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class TDM1;

// One of the owner's current-account entries as the particular-expense breakdowns read it.
struct MovimientoDeGastos {
    QDate fecha;        // FECHA
    QString descripcion; // GASTOS_DES
    double debe = 0;    // GASTOS_D
    double haber = 0;   // GASTOS_H
    double saldo = 0;   // GASTOS_S
};

// The owner's current-account entries of `cuenta` in the order they were entered (only those
// with a particular-expense debit when `soloDebitos`). Read through a statement of its own with
// the owner and account bound as values, so the data module's open tables keep their filter and
// position. Nothing when the statement fails or its rows could not all be read.
std::optional<QList<MovimientoDeGastos>> GastosDeCuentaCorriente(TDM1 &dm, qint64 propietario, int cuenta,
                                                                 bool soloDebitos);
