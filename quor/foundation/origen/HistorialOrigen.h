#pragma once

#include <QString>
#include <QStringList>

// The data folders used on this computer: "OrigenDDH.dat" in the program folder, one folder a line
// (CR LF), in the order of the data-source dialog's list.
QString ArchivoHistorial();
// The folders of the file; nothing when it is missing or cannot be read.
QStringList LeerHistorial();
// Rewrites the file with `carpetas`; false when it cannot be written.
bool GuardarHistorial(const QStringList &carpetas);
