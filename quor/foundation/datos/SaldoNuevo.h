#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace db { class Table; }

// What a new balance row of an owner's account starts with: owner, account, building, the
// account's name and the date it opens.
struct SaldoNuevo {
    QVariant propietario;
    int cuenta = 0;
    QVariant edificio;
    QString descripcion;
    QDate fecha;
};

// The names of the two accounts every owner has from the start: 0 common and 1 extraordinary
// expenses.
QString NombreDeCuentaInicial(int cuenta);

// Fills the row just appended to `saldos` as a new balance: zero expenses, interest and charges,
// no legal action. Posting is the caller's, inside its own transaction or cursor.
void LlenarSaldoNuevo(db::Table &saldos, const SaldoNuevo &saldo);
