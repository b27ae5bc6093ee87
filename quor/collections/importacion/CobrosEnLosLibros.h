#pragma once

#include "quor/collections/schema/LecturaPorPropietarios.h"

#include "platform/db/storage/Error.h"

#include <QDate>
#include <QHash>
#include <QList>

#include <optional>

namespace db { class Database; }

// A mass collection, which gives no receipt: each owner's of one day is one collection
// (CobroEnLaCuenta::recibo).
constexpr qint64 CobranzaMasivaDelDia = -1;

// One current-account entry that collected money: what it paid of expenses, interest and
// particular charges, in ten-thousandths, on its date.
struct CobroEnLaCuenta {
    QDate dia;
    qint64 importe = 0;
    // The collection at the office it is part of, which a payment may be like only whole and on
    // its own date: the receipt the desk collected it with (REF), or a mass collection's
    // (CobranzaMasivaDelDia); 0: a network's booking.
    qint64 recibo = 0;
    int cuenta = 0;      // the owner's account
};

// The entries of the current accounts that collected money within the days of each owner `dias`
// asks and that no recorded payment names as its own (EntradasDePagos.h), by owner, each owner's
// in date order: the desk's receipts, the mass collections and what earlier versions booked. What
// made each is read where it was written (ClasesDeEntrada.h); of an entry an earlier version wrote
// without it, one with a receipt number is the desk's and one without may be a network's. A
// charge, an opening or credit passed between accounts collects nothing. A network's surcharge
// counts once: its entries charge and pay it, and only what an entry pays is counted. Each day's
// entries go by account, in the order they were written. Only those owners' days are read, by
// the index by owner and date. Nothing, with `error` filled, when the entries cannot be read.
using CobrosDelDia = QHash<int, QList<CobroEnLaCuenta>>;
std::optional<CobrosDelDia> CobrosEnLosLibros(db::Database &base, const QList<DiasDePropietario> &dias,
                                              db::Error *error = nullptr);
