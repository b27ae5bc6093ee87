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

// The filters of the rows the bank account window lists for account number `cuenta` of building
// `edificio`: the movements of every building on that number, the deferred cheques drawn on it
// and the building's cheques in portfolio.
QString FiltroDeMovimientos(int cuenta);
QString FiltroDeDiferidos(int cuenta);
QString FiltroDeCheques(int edificio);

// The projection at `dia` over those rows, in whatever order they are read. The building's
// cheques count only when `edificio` is not empty (the account's building exists). A read of
// those rows that fails throws FallaDePlanilla (NoSePudoLeer): no figure is made of part of them.
SaldoProyectado ProyectarSaldo(TDM1 &dm, int cuenta, const QString &edificio, const QDate &dia);
