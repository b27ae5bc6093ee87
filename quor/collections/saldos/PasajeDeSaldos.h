#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

class TDM1;

// Amounts of the transfer, in whole ten-thousandths, each with the field it goes into.
using ImportesDePasaje = QList<std::pair<const char *, qint64>>;

// A balance row of an owner as the transfer reads it.
struct SaldoParaPasaje {
    int cuenta = 0;
    qint64 expensas = 0, intereses = 0, gastos = 0; // SALDO_E, SALDO_I, SALDO_G
};

// An entry the transfer writes into one of the owner's accounts: the fields it names, the rest
// left empty for the recompute.
struct AsientoDePasaje {
    int cuenta = 0;
    QString concepto;
    ImportesDePasaje importes;
};

// What the transfer does to one owner: the entries in the order they are written, and the new
// balances of each balance row it changes.
struct PasajeDePropietario {
    QList<AsientoDePasaje> asientos;
    QList<std::pair<int, ImportesDePasaje>> saldos;
};

// The credit of the owner's first account (its balance rows in key order, normally account 0)
// pays the interest and then the expenses of the next one (the same one when it has only one),
// when that one owes something: the paying entries "Pasaje de crédito exp. comunes" there, and
// "Pasaje de crédito a exp.ext." in the first account, debiting what was paid. Nothing when
// there is no credit or nothing owed.
PasajeDePropietario PlanearPasaje(const QList<SaldoParaPasaje> &saldos);

// "Pasar saldos": the transfer of every owner of building `edificio`, in code order, dated
// `fecha` (the entries and each balance row changed), each owner one operation. Returns how
// many owners had a transfer. A failure stops the walk (FallaDePlanilla): the owners before it
// keep their transfer, the failing one is left as it was.
int PasarSaldos(TDM1 &dm, int edificio, const QDate &fecha);
