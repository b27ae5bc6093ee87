#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace db { class Table; }

// The backup of the owners' data written before a roster import: one line per owner in view, in
// key order, with NOMBRE, UNIDAD, DIRECCION, CPOSTAL, LOCALIDAD, PROVINCIA, TELEFONO, MAIL,
// SUPERFICIE and COEF1 to COEF10 separated by tabs (numbers with "." for decimals, empty fields
// as empty texts).

// The line of the owners' current row.
QString LineaDeRespaldo(const db::Table &propietarios);
// Every owner's line, from the first; keeps the owners' position.
QStringList LineasDeRespaldo(db::Table &propietarios);
// `carpetaPrograma` + "Backup/" + the building's name without the characters a path cannot hold
// + "_Coeficientes_" + date (8 digits) + time (6 digits) + ".txt".
QString ArchivoDeRespaldo(const QString &carpetaPrograma, const QString &edificio, const QDateTime &momento);
// Creates the folder "Backup" when missing and writes the whole backup, or throws ErrorRegistros
// ("No se puede crear " + the folder, or the file's message) having written nothing.
void EscribirRespaldo(const QString &archivo, const QStringList &lineas);
