#pragma once

#include "quor/collections/schema/LecturaPorPropietarios.h"

#include "platform/db/storage/Error.h"

#include <QDate>
#include <QHash>
#include <QList>

#include <optional>

namespace db { class Database; }

// One current-account entry that collected money: what it paid of expenses, interest and
// particular charges, in ten-thousandths, on its date.
struct CobroEnLaCuenta {
    QDate dia;
    qint64 importe = 0;
    qint64 recibo = 0;   // the receipt the desk collected it with (REF); 0: none, a network's file
    int cuenta = 0;      // the owner's account
};

// The entries of the current accounts that collected money within the days of each owner `dias`
// asks and that no recorded payment names as its own (EntradasDePagos.h), by owner, each owner's
// in date order: the desk's receipts and what earlier versions booked. A network's surcharge
// counts once: its entries charge and pay it, and only what an entry pays is counted. Each day's
// entries go by account, in the order they were written. Only those owners' days are read, by
// the index by owner and date. Nothing, with `error` filled, when the entries cannot be read.
using CobrosDelDia = QHash<int, QList<CobroEnLaCuenta>>;
std::optional<CobrosDelDia> CobrosEnLosLibros(db::Database &base, const QList<DiasDePropietario> &dias,
                                              db::Error *error = nullptr);
