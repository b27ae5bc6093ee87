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

// The accounts and entry numbers a record's `Entradas` text names; a part it cannot read names
// none.
QList<EntradasDeUnaCuenta> CuentasDeLasEntradas(const QString &texto);

// The payment whose record names entry `numero` of account `cuenta` of `propietario`, dated
// `fecha` (a record names the entries of its own date only): its network mode and identity in
// `pago`, nothing when no record names it. False, with `error` filled, when the records cannot be
// read.
struct PagoDeLaEntrada {
    int red = 0;
    QString pago;
};
bool BuscarPagoDeLaEntrada(db::Database &base, int propietario, int cuenta, qint64 numero, const QDate &fecha,
                           std::optional<PagoDeLaEntrada> &pago, db::Error *error = nullptr);

// Keeps the records true as an entry goes, inside the caller's transaction, before or after it is
// deleted: the record that names entry `numero` of account `cuenta` of `propietario`, dated
// `fecha`, stops naming it and names the payment's other entries still (or none: its payment
// stays recorded, with its entries known, never one whose entries are to be looked for). False,
// with `error` filled, when the records cannot be read or written.
bool OlvidarEntrada(db::Database &base, int propietario, int cuenta, qint64 numero, const QDate &fecha,
                    db::Error *error = nullptr);

// The entries dated within the days of each owner `dias` asks that a recorded payment wrote, by
// owner: (account, number). Read by the index by owner and date: only those owners' days are
// read. Nothing, with `error` filled, when the table cannot be read.
using EntradasNombradas = QHash<int, QSet<std::pair<int, qint64>>>;
std::optional<EntradasNombradas> LeerEntradasNombradas(db::Database &base, const QList<DiasDePropietario> &dias,
                                                       db::Error *error = nullptr);
