#pragma once

#include "platform/db/storage/Database.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/Statement.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

// Days of one owner's books that a reading needs, from `desde` to `hasta`. An owner may need
// several spans, apart from one another.
struct DiasDePropietario {
    int propietario = 0;
    QDate desde, hasta;
};

// How many owners one run of a reading by owners binds: each run costs one round trip to a
// server, and each owner one seek in the table's index by owner and date.
constexpr qsizetype PropietariosPorLectura = 500;

// Runs `sql` over the days `dias` asks, a batch of owners at a time, in the order of their codes:
// `sql` stands "%1" for the batch's owners ("?, ?, ..."), bound first, and takes the first and
// last of the batch's days after them; it selects the owner first and the date second. `fila`
// sees each row dated within its owner's spans of `dias`, once: a row of an owner outside them,
// read because another of the batch needed those days, is passed over; `fila` is given the row's
// owner and date as well. Every batch binds as many owners (the last repeats its last one), so
// one prepared statement serves them all. False, with `error` filled, when the statement cannot
// be prepared or read.
bool LeerPorPropietarios(db::Database &base, const QString &sql, QList<DiasDePropietario> dias,
                         const std::function<void(const db::Statement &, int propietario, const QDate &dia)> &fila,
                         db::Error *error);

// Stored values of one field type, each text read once (db::FieldCodec::fromStorage): a reading of
// many rows meets the same few days and times, and reading one from its text (a time at the local
// time zone as well) costs more than the rest of a row.
class ValoresLeidos
{
public:
    explicit ValoresLeidos(db::FieldType tipo) : tipo_(tipo) {}
    QVariant leer(const QVariant &guardado);

private:
    db::FieldType tipo_;
    QHash<QString, QVariant> leidos_;
};
