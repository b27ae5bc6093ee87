#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Where and how a building's pages are written.

// The folder "Export" of the program folder, created when missing; the program folder itself
// when it cannot be created. Ends with "/".
QString CarpetaExportHTML();

// The page file of a building: the folder + the first four characters of the building's text,
// made fit for a file name, + the suffix ("Torre Norte", "_Gastos.htm" -> ".../Torr_Gastos.htm").
QString ArchivoPaginaHTML(const QString &edificio, const QString &sufijo);

// One section of a page: fills the list with its lines.
using SeccionHTML = std::function<void(QStringList &)>;

// Builds the sections in order, then creates `archivo` (replacing it) and writes their lines.
// Throws ErrorArchivo when the file cannot be created or written, and when a section could not
// be built because a read failed (its FallaDePlanilla's text, and that the page was not written):
// a page made of part of the rows is never written as the whole page, and an earlier file of
// that name stays as it was.
void EscribirPaginaHTML(const QString &archivo, const QList<SeccionHTML> &secciones);
