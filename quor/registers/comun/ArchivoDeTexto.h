#pragma once

#include <QString>
#include <QStringList>

// Text files exchanged with other programs (rosters, backups, the tax agency's files): written and
// read in Windows-1252, each line ended by CR LF when written.

// Writes `lineas` as the whole file, or nothing: a file that cannot be written completely leaves
// any previous file as it was. Throws ErrorRegistros "No se puede escribir el archivo <archivo>".
void EscribirLineas(const QString &archivo, const QStringList &lineas);
// The lines of a file, split at line ends (CR LF or LF); a line end after the last line adds no
// empty line. Throws ErrorRegistros "No se encontró el archivo <archivo>" when it does not exist
// and "No se puede abrir el archivo <archivo>" when it cannot be read.
QStringList LeerLineas(const QString &archivo);
