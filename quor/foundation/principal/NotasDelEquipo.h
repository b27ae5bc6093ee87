#pragma once

#include "platform/db/storage/Error.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace db { class Table; }

// The sticky notes a computer leaves open, kept in "Notitas.db" under the computer's name; each
// computer replaces only its own rows.

struct NotaGuardada {
    QString texto;  // the note's formatted text
    int x = 0;      // left and top of the note window, in screen pixels
    int y = 0;
    int color = 0;  // colour scheme
};

// Replaces the rows of computer `pc` with one row per note that holds text (an empty note is not
// stored), dated `ahora`, in one transaction: on failure the earlier rows stay as they were and
// `error` tells why. Without `reemplazar` the earlier rows stay and the notes are added to them
// (for notes opened while the stored ones could not be read). `notitas` names the table; its own
// filter and position are not touched.
bool GuardarNotas(db::Table &notitas, const QList<NotaGuardada> &notas, const QString &pc, const QString &usuario,
                  const QDateTime &ahora, bool reemplazar, db::Error &error);

// The notes stored for computer `pc`, in the order they were stored. When they cannot all be
// read the user is told so, and nothing is given (which is not "no notes").
std::optional<QList<NotaGuardada>> LeerNotas(db::Table &notitas, const QString &pc);
