#pragma once

#include <QDate>
#include <QString>

class TDM1;

// What a bank account will hold at a date: its open movements (deposits in `Debe` add,
// extractions in `Haber` subtract), less its deferred cheques still to pay, plus the cheques in
// portfolio of its building, each counted when dated on or before the day.
struct SaldoProyectado {
    qint64 saldo = 0; // ten-thousandths of a peso
    int movimientos = 0, diferidos = 0, cheques = 0;
};

// A bank account as the bank account window lists its rows: its number, its building (empty when
// the building is gone), and whether another bank account carries the same number, as in a folder
// from before numbers were kept apart: its movements and deferred cheques are then only those of
// its own building, since the number alone cannot tell the two apart.
struct CuentaDelBanco {
    int numero = 0;
    QString edificio;
    bool numeroCompartido = false;
};

// The filters of the rows the bank account window lists for `cuenta`: the movements of every
// building on its number (of its building alone when the number is shared), the deferred cheques
// drawn on it (the same way) and the building's cheques in portfolio.
QString FiltroDeMovimientos(const CuentaDelBanco &cuenta);
QString FiltroDeDiferidos(const CuentaDelBanco &cuenta);
QString FiltroDeCheques(int edificio);

// The projection at `dia` over those rows, in whatever order they are read. The building's
// cheques count only when the account's building is not empty (it exists). A read of those rows
// that fails throws FallaDePlanilla (NoSePudoLeer): no figure is made of part of them.
SaldoProyectado ProyectarSaldo(TDM1 &dm, const CuentaDelBanco &cuenta, const QDate &dia);
