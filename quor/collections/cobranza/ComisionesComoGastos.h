#pragma once

#include "quor/collections/cobranza/ImputacionDeCobranza.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// A network's commission on one payment of the import list, charged to the owner who paid.
struct ComisionDePago {
    double propietario = 0;
    QDate fecha;
    qint64 importe = 0; // ten-thousandths
};

// What the charges need besides the commissions: the network's name, the rubro "GASTOS
// BANCARIOS" (none when missing), and each owner's account-0 balance row as it stands (an owner
// without one gets it, named `nombreCuenta0` of its building).
struct CargoDeComisiones {
    QString red;
    std::optional<int> rubroGastosBancarios;
    QHash<double, SaldoDeCuenta> saldos;
    QHash<int, QString> nombreCuenta0; // by building
};

// Each commission as a particular expense of account 0 ("Com." + network + " " + date) with the
// balances after it, and the balance row's particular expenses raised by it and dated with it.
PlanDeCobranza PlanificarComisiones(const QList<ComisionDePago> &comisiones, const CargoDeComisiones &cargo);
