#pragma once

#include "platform/db/storage/Error.h"

#include <QString>

#include <functional>

namespace db { class Table; }

// Posts the row `tabla` is adding or changing and, in the same transaction, the rows that belong
// with it, which `completar` writes (filling its error when it fails): true when all of it stands.
// A row left in browse has nothing to post, and `completar` still runs. Otherwise nothing is
// stored, the row is back in insert or edit with what the user typed, and `error` says so in a
// message that names `queCosa` ("el propietario con sus saldos") and tells what became of the
// data; a refusal by a rule of the table (kind Aborted) keeps the rule's own words, and none when
// it has told the user already. A new row whose number another workstation took meanwhile is
// put back with a new one, and `error` ends telling it (FilaTipeada::aviso); one whose commit lost
// its answer with the server away is put back without number, and is not stored again until the
// server tells whether it was (DesenlaceIncierto). Nothing is told while the scope lives: the
// caller tells `error`.
bool GrabarConSusFilas(db::Table &tabla, const QString &queCosa, const std::function<bool(db::Error &)> &completar,
                       db::Error &error);
