#pragma once

#include "platform/db/storage/Error.h"

#include <QString>

namespace db { class Table; }

// Writes the rows of `tabla`, in its current order and filter, as tab-separated text for
// spreadsheets into `archivo` with its extension replaced by ".XLS": a header with the name of
// every field that is neither calculated nor a memo ("COD" written "CODIGO"), then one line per
// row, each value followed by a tab; numbers with "," for decimals. The folder is created when
// missing. The table's position is kept. Nothing happens without a table. False with `error`
// when the file cannot be written, or when a read of the rows fails (then no file is written and
// an earlier one stays as it was).
bool ExportarXLS(db::Table *tabla, const QString &archivo, db::Error &error);
