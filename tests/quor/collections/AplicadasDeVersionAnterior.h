#pragma once

#include "platform/db/storage/Database.h"
#include "quor/collections/schema/CobranzasAplicadas.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Rows as an earlier version of the program recorded booked lines: by the file's bytes (`huella`)
// and the line's number, from 1. The program now only reads them.
bool RegistrarAplicadasDeVersionAnterior(db::Database &base, const QString &huella, ClaseAplicada clase,
                                         const QList<int> &lineas, const QDateTime &cuando);
