#pragma once

#include "platform/db/storage/Error.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace db {
class Database;
class Table;
} // namespace db

// The accounting period a movement of building `edificio` is booked into, when its writer read
// `leido` as the building's period: `leido` while that period is open, and the building's
// current period once a closing has dated it (`Cierre`), as another workstation may have closed
// it since. Read inside the write that books it, with the folder's write lock held, no closing can
// come between. `leido` itself when it is empty or the building or the period has no row;
// nothing, with `error` filled, when the read fails.
std::optional<QVariant> PeriodoParaAsentar(db::Database &base, const QVariant &edificio, const QVariant &leido,
                                           db::Error *error);

// The text of that read's failure, for `edificio`, with what became of the data.
QString NoSePudoLeerElPeriodo(const QVariant &edificio, const QString &motivo);

// For a new ledger movement or cash row, or one an edit moves to another building or period, as
// it is written (its table's onWrite): the period field takes PeriodoParaAsentar of what the
// writer put there, so no writer books into a closed period, whatever it read before. A failed
// read refuses the post (db::Abort, the message above).
void PonerPeriodoEnCurso(db::Table &tabla, const QString &campoEdificio, const QString &campoPeriodo);
