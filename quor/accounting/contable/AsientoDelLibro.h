#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

class TDM1;

// A ledger movement as an operation books it: `Debe` and `Haber` are written only when not 0,
// and `Moneda` only when given (the movement's insert rules leave 1 otherwise).
struct Asiento {
    QVariant edificio, periodo, cuenta, subcuenta, ref;
    double debe = 0, haber = 0;
    QVariant moneda = {};
};

// Appends `a` to the ledger dated `cuando` with `detalle` and posts it; returns its NroOp.
// FallaDePlanilla when the ledger refuses it. Meant to run inside the caller's OperacionDePlanilla.
QVariant Asentar(TDM1 &dm, const Asiento &a, const QString &detalle, const QDateTime &cuando);
