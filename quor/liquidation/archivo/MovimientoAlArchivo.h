#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QString>

class TDM1;

// Makes sure the archive `archivo` of a live table exists, creating it empty (the live table's
// fields and primary key) when it does not. Throws FallaDePlanilla "No se puede crear la tabla "
// + data folder + file name when it cannot be made.
void AsegurarArchivo(TDM1 &dm, const db::TableLayout &archivo);

// The rows of the table file `tabla` that `filtro` selects, counted by the database; throws
// FallaDePlanilla when the table or the filter cannot be read.
int ContarFilas(TDM1 &dm, const QString &tabla, const QString &filtro);

// Moves the rows of `vivo` that `filtro` selects into `archivo`: new keys appended, keys already
// archived overwritten, then exactly those rows deleted from `vivo`. Rows of the live table that
// the filter does not select stay, even when an earlier run archived their key. Returns the rows
// moved. When not every selected row reached the archive, nothing is deleted and FallaDePlanilla
// says so. Runs inside the caller's operation, which keeps all of it or none.
int MoverAlArchivo(TDM1 &dm, const QString &vivo, const QString &filtro, const QString &archivo);
