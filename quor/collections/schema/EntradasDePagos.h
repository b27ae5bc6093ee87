#pragma once

#include "LecturaPorPropietarios.h"

#include "platform/db/storage/Database.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

#include <optional>

// The current-account entries each booked payment wrote ("EntradasDePagos"), recorded in the
// transaction that books it, so that what the books explain is read and never matched by date.

// The entries a payment wrote in one of its owner's accounts: their numbers (NROOP) run from
// `desde` to `hasta`, as a booking numbers a payment's entries of an account one after another.
struct EntradasDeUnaCuenta {
    int cuenta = 0;
    qint64 desde = 0, hasta = 0;
};

// A payment booked now (`pago`, its identity) and the entries it wrote, dated `fecha`.
struct EntradasDeUnPago {
    QString pago;
    int propietario = 0;
    QDate fecha;
    QList<EntradasDeUnaCuenta> cuentas;
};

// Records `pagos` payments read in network mode `red`, inside the caller's transaction: the k-th
// is pago(k), given in the order of their identities (the table's key), so that each row goes
// where the one before went and a large list's rows are never held all at once. False, with
// `error` filled, when the table refuses the write.
bool RegistrarEntradas(db::Database &base, int red, qsizetype pagos, const std::function<EntradasDeUnPago(qsizetype)> &pago,
                       db::Error *error = nullptr);

// The entries dated within the days of each owner `dias` asks that a recorded payment wrote, by
// owner: (account, number). Read by the index by owner and date: only those owners' days are
// read. Nothing, with `error` filled, when the table cannot be read.
using EntradasNombradas = QHash<int, QSet<std::pair<int, qint64>>>;
std::optional<EntradasNombradas> LeerEntradasNombradas(db::Database &base, const QList<DiasDePropietario> &dias,
                                                       db::Error *error = nullptr);
