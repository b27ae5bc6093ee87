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

// Creates `archivo` (replacing it) and writes the sections in order, each built just before it
// is written. Throws ErrorArchivo when the file cannot be created or written; an exception while
// a section is built leaves the lines written so far and passes through.
void EscribirPaginaHTML(const QString &archivo, const QList<SeccionHTML> &secciones);
