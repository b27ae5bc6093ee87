#pragma once

#include <QList>
#include <QString>

namespace db { class Query; }

// What the open movements hold, as the current balances show it. Amounts in whole
// ten-thousandths.
struct SaldoDeEdificio {
    int edificio = 0;
    QString nombre;
    qint64 debe = 0, haber = 0, saldo = 0;
};

struct SaldosDeQuor {
    qint64 saldo = 0; // in minus out over every open movement, bank accounts included
    int registros = 0;
    QList<SaldoDeEdificio> edificios; // the accounts below 1000 of each building
};

// Reads the balances through `consulta` (its statements name the tables by their file in
// `carpeta`, the data folder). False, with the engine's message in `error`, when a statement fails
// or a read of its rows does: the balances are then not all of them.
bool LeerSaldosDeQuor(db::Query &consulta, const QString &carpeta, SaldosDeQuor &saldos, QString &error);

// The lines a note gets of the buildings: "$ -150.00", a tab and the name; with `soloNegativos`
// only the buildings whose balance is below 0.
QStringList LineasDeSaldos(const QList<SaldoDeEdificio> &edificios, bool soloNegativos);
