#pragma once

#include "platform/db/storage/Database.h"
#include "platform/db/storage/Error.h"
#include "platform/db/storage/TableLayout.h"

#include <QList>
#include <QString>

// Every table of Quor's data folder, the archives and the optional tables of later versions
// included, once each.
QList<db::TableLayout> TablasDeQuor();

// True when `carpeta` already holds a database with tables (of any version, complete or not); a
// database file left empty by a first start that failed does not count.
bool HayBaseDeDatos(const QString &carpeta);

// A first start: creates `carpeta` when missing and in it every table of TablasDeQuor() empty,
// with the one row of the administrator's data, as one atomic unit. False with `error` filled
// when it cannot; nothing is left half-made in the database.
bool CrearCarpetaDeDatos(const QString &carpeta, db::Error *error = nullptr);

// A folder made by an earlier version gets the tables added since, empty, the indexes added
// since, the current accounts' kinds of entry (ClasesDeEntrada.h) and what the layouts now declare
// of each column. The file names of the tables that could not be completed.
QStringList CompletarCarpetaDeDatos(db::Database &base);
