#pragma once

#include "platform/db/storage/Error.h"

#include <QDate>
#include <QHash>

#include <optional>
#include <utility>

namespace db { class Database; }

// What the owners' current accounts collected, per owner and day, from `desde` to `hasta`: the
// sum of the payments of expenses, interest and particular charges of the entries of that day,
// in ten-thousandths, whoever booked them (the desk, a network's file, an earlier version). A
// network's surcharge counts once: its entries charge and pay it. Nothing, with `error` filled,
// when the entries cannot be read.
using CobrosDelDia = QHash<std::pair<int, QDate>, qint64>;
std::optional<CobrosDelDia> CobrosEnLosLibros(db::Database &base, const QDate &desde, const QDate &hasta,
                                              db::Error *error = nullptr);
