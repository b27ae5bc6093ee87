#pragma once

#include <QString>

// Another workstation writes the data folder: one SQL statement run by a second process with a
// connection of its own. Its last line of output: "ok" or the error.
QString OtraEstacion(const QString &carpeta, const QString &sql);
