#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The amounts of a text pasted from a spreadsheet, one entry per line: the line's tab-separated
// cells with their decimal written as "." (at most `columnas` of them; cells beyond are dropped),
// or an empty list for an empty line, which leaves its row as it was. Apostrophes and double
// quotes are dropped; lines end at carriage returns, and the line feed and leading blanks that
// start a following line do not count.
QList<QStringList> ImportesPegados(const QString &texto, int columnas = 4);
