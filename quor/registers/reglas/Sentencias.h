#pragma once

#include "platform/db/storage/Error.h"
#include "platform/db/storage/WrittenColumns.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

namespace db { class Database; }

// One statement of local SQL with its values, bound in order to its '?' placeholders, and the
// columns a statement that writes values puts them in (none for one that only deletes).
struct Sentencia {
    QString sql;
    QVariantList valores;
    std::optional<db::WrittenColumns> escritas = std::nullopt;
};

// The statements that keep the networks' booked payments of the owners `propietarios` selects (a
// condition on a code: "= ?", "IN (SELECT ...)", with its `valores`) true when the owners go with
// their current accounts: still booked (a file that brings one again finds it), but of no owner
// (0) and naming no entry, so that a later owner given the same code is never taken for them.
QList<Sentencia> PagosSinPropietario(const QString &propietarios, const QVariantList &valores);

// Runs `sentencias` in order as one transaction: true when every one ran and the whole was
// committed; false with `error` filled, and nothing written, when the transaction cannot begin,
// a statement fails (a value its column does not admit among them) or the commit does.
bool EjecutarSentencias(const std::shared_ptr<db::Database> &base, const QList<Sentencia> &sentencias, db::Error &error);
