#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// An owner's debt of one account broken into the current-account entries that make it up, with
// simple monthly interest on the older expense entries. Amounts are whole ten-thousandths.

// One entry of the owner's current account, as the breakdown reads it.
struct EntradaDeCuenta {
    QString concepto;      // CONCEPTO
    qint64 expensa = 0;    // EXPENSA_D
    QString gastosDes;     // GASTOS_DES
    qint64 gastos = 0;     // GASTOS_D
};

struct ItemDeDeuda {
    QString concepto;
    qint64 importe = 0;
    qint64 capital = 0;
    qint64 interes = 0;
};

struct PedidoDeDeuda {
    qint64 saldoExpensas = 0;  // SALDO_E
    qint64 saldoGastos = 0;    // SALDO_G; 0 leaves the particular charges out
    double tasa = 0;           // monthly interest in percent
    int primeraEdad = 1;       // age (months of interest) of the newest entry listed
    bool omitirUltima = false; // the newest expense entry is left out (it stands on the slip alone)
    bool interesEnSaldoMenor = false; // a partial item below 1.00 still carries interest
};

// The items: the expense entries oldest first, then the particular charges oldest first. `entradas` in the
// account's order (oldest first). A partial item reads "Saldo " + its concept.
QList<ItemDeDeuda> DesglosarDeuda(const QList<EntradaDeCuenta> &entradas, const PedidoDeDeuda &pedido);
