#pragma once

#include <QDate>
#include <QString>

#include <functional>

class TDM1;

// The vouchers dated before `antesDe`; FallaDePlanilla when the table cannot be read.
int ContarGastosAntiguos(TDM1 &dm, const QDate &antesDe);

// What an archive run of old vouchers moved.
struct ArchivoDeGastos {
    int comprobantes = 0;
    QString compactacion; // why packing failed after the move (empty: packed)
};

// Moves the vouchers dated before `antesDe` into "GastosOld" (created when missing) and packs
// the live table; one operation, all of it or nothing (FallaDePlanilla says why). `estado` hears
// each step's status text.
ArchivoDeGastos ArchivarGastos(TDM1 &dm, const QDate &antesDe, const std::function<void(const QString &)> &estado = {});
