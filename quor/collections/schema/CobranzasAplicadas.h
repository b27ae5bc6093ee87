#pragma once

#include "LecturaPorPropietarios.h"

#include "platform/db/storage/Database.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The payments of the networks already booked ("PagosAplicados"), so that no payment and no
// commission is booked twice, whatever file brings it again and however often it is applied.
// Writers record them inside the transaction that books them: a booking undone leaves them free,
// and one recorded twice fails the second transaction. Earlier versions kept the booked lines of
// each file by the file's bytes ("CobranzasAplicadas"); those are still read, so what they
// recorded stays refused.

// What of a line was booked: its payment, or the network's commission charged to the owner.
enum class ClaseAplicada { Pago = 0, Comision = 1 };

// The SHA-256 of a file's bytes in 64 lower-case hex digits: the name the table knows a file by.
QString HuellaDeArchivo(const QByteArray &bytes);

// Creates the tables of booked payments and their entries when the data folder lacks them (a folder of an earlier version), and the
// indexes the booked payments are read by; true when they are there afterwards.
bool AsegurarCobranzasAplicadas(db::Database &base, db::Error *error = nullptr);

// The lines (numbered from 1, as the import list keeps them) of the file `huella` whose `clase`
// was booked; nothing, with `error` filled, when the table cannot be read.
std::optional<QSet<int>> LineasAplicadas(db::Database &base, const QString &huella, ClaseAplicada clase,
                                         db::Error *error = nullptr);

// A payment, or its commission, booked: the payment is known by `pago`, its record's own
// content, whatever network mode (`red`) read it; the owner, the file's date (invalid: none), the
// amount in ten-thousandths and the SHA-256 of the file it came from tell a like payment of
// another file, and `aplicado` when it was booked.
struct PagoAplicado {
    QString pago;
    ClaseAplicada clase = ClaseAplicada::Pago;
    int propietario = 0;
    QDate fecha;
    qint64 importe = 0;
    QString archivo;
    int red = 0;
    QDateTime aplicado;
    bool conEntradas = false; // the entries it wrote are recorded (EntradasDePagos.h)
};

// What was booked of the owners `dias` asks, in any network mode, dated within each owner's days,
// read by the index by owner and date: every class, or with `soloSinEntradas` only what an
// earlier version booked (payments with no record of their entries, and the commissions they
// bore). Nothing, with `error` filled, when the table cannot be read.
std::optional<QList<PagoAplicado>> PagosDeLosPropietarios(db::Database &base, const QList<DiasDePropietario> &dias,
                                                          bool soloSinEntradas, db::Error *error = nullptr);

// What was booked without a date, and whatever was booked from the file `huella`, of any owner;
// nothing, with `error` filled, when the table cannot be read.
std::optional<QList<PagoAplicado>> PagosSinFechaODelArchivo(db::Database &base, const QString &huella,
                                                            db::Error *error = nullptr);

// The places 0 to `cuantas` - 1 in the order of their identities as text (`identidad`, asked
// again while sorting, so that no copy of them is held), equal ones as they come. A booking writes
// its payments' rows in this order: the identities are hashes, scattered over the whole key, and
// in the key's order each row goes where the one before went instead of to a page of its own.
std::vector<qsizetype> OrdenDeIdentidades(qsizetype cuantas, const std::function<QString(qsizetype)> &identidad);

// Records `pagos` read in network mode `red` as booked at `cuando`, many rows by each statement
// run. False, with `error` filled, when one is recorded already or the table refuses the write;
// the caller's transaction then undoes the whole booking.
bool RegistrarPagos(db::Database &base, int red, const QList<PagoAplicado> &pagos, const QDateTime &cuando,
                    db::Error *error = nullptr);
// The same for `pagos` payments, the k-th pago(k), given in the order of their identities
// (OrdenDeIdentidades): a large booking's rows are made one at a time, never held all at once.
bool RegistrarPagos(db::Database &base, int red, qsizetype pagos, const std::function<PagoAplicado(qsizetype)> &pago,
                    const QDateTime &cuando, db::Error *error = nullptr);
