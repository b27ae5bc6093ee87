#pragma once

#include "platform/db/storage/Database.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The lines of collection files already booked ("CobranzasAplicadas"), so that no payment and no
// commission of a file is booked twice, whatever the file is called now and however often it is
// applied. Writers record their lines inside the transaction that books them: a booking undone
// leaves its lines free, and a line recorded twice fails the second transaction.

// What of a line was booked: its payment, or the network's commission charged to the owner.
enum class ClaseAplicada { Pago = 0, Comision = 1 };

// The SHA-256 of a file's bytes in 64 lower-case hex digits: the name the table knows a file by.
QString HuellaDeArchivo(const QByteArray &bytes);

// Creates the table when the data folder lacks it (a folder of an earlier version); true when
// it is there afterwards.
bool AsegurarCobranzasAplicadas(db::Database &base, db::Error *error = nullptr);

// The lines (numbered from 1, as the import list keeps them) of the file `huella` whose `clase`
// was booked; nothing, with `error` filled, when the table cannot be read.
std::optional<QSet<int>> LineasAplicadas(db::Database &base, const QString &huella, ClaseAplicada clase,
                                         db::Error *error = nullptr);

// Records `lineas` of the file `huella` as booked for `clase` at `cuando`. False, with `error`
// filled, when a line is recorded already or the table refuses the write; the caller's
// transaction then undoes the whole booking.
bool RegistrarAplicadas(db::Database &base, const QString &huella, ClaseAplicada clase, const QList<int> &lineas,
                        const QDateTime &cuando, db::Error *error = nullptr);
