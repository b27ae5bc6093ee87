#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db { class Table; }

// An owner roster ready to import: one row per roster line, the first field being the row's
// caption and the others its sub-items, as the import list shows them.
struct Padron {
    QList<QStringList> filas;
    // List columns: the fields of the first line read (later lines with more fields have cells
    // that no column shows, and that no mapping can reach).
    int columnas = 0;
    // The count the window shows after "Total de registros encontrados: " or "... copiados: ".
    int registros = 0;
    // Column titles (only the column copy names its column).
    QStringList titulos;

    // The text of cell `columna` of row `fila`; empty beyond the row or the columns.
    QString celda(int fila, int columna) const;
    // What the user is told of row `fila` refused for `motivo`: "Línea 3 del padrón (5003): <motivo>".
    QString lineaRechazada(int fila, const QString &motivo) const;
};

// Reads roster lines: each line is split at every tab; empty lines are skipped; apostrophes and
// double quotes are dropped from every field; the first line fixes the number of columns (an empty
// first line leaves none). `registros` is what the count will show.
Padron LeerPadron(const QStringList &lineas, int registros);
// A tab-separated file (Windows-1252); the count is the file's lines, empty ones included. Throws
// ErrorRegistros "No se encontró el archivo " / "No se puede abrir el archivo " + the file name.
Padron PadronDeArchivo(const QString &archivo);
// The clipboard's text: without apostrophes and double quotes, cut at CR and LF, empty lines
// dropped and the blanks at the start of each line too; the count is the lines kept.
Padron PadronDePortapapeles(const QString &texto);
// One column titled "COEF" + `columna` with coefficient k of every owner in view from the first
// (k = the number when it is 1 to 10; above 10 coefficient 1). A text that is no whole number, or
// a number below 1, throws ErrorRegistros "<texto> no es un número de columna válido.". Keeps the
// owners' position.
Padron PadronDeColumna(db::Table &propietarios, const QString &columna);
