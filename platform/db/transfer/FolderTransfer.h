#pragma once

#include "platform/db/storage/Error.h"

#include <QString>

#include <functional>

namespace db {

class Database;

// Moving an office onto a server: every table of `source` (layouts with their keys and indexes,
// then the rows) into `target`, which must hold no table yet. All or nothing: the copy is one
// transaction on the target, committed only when every table has the same number of rows and the
// same checksum on both sides; a copy that fails or is interrupted leaves the target empty.
// `progress` hears what is under way ("Edificio: copiando...", then "Edificio: verificando 12
// filas...", the check reading both tables whole) and one line per table copied ("Edificio: 12
// filas").
bool copyFolder(Database &source, Database &target, const std::function<void(const QString &line)> &progress,
                Error *error);

// A checksum of a table's rows that does not depend on their order (each row's values in their
// stored forms hashed, the hashes added up), so both engines give the same for the same rows. The
// table is read whole: on a server its answer may take an administrator's while
// (AnswerWait::Administrative).
quint64 tableChecksum(Database &database, const QString &table, qint64 *rows, Error *error);

} // namespace db
