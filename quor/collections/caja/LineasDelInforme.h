#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The listing of the import report: one fixed-pitch line per row of the import list.

// Which side of a cell takes the blanks: the left one right-aligns it (I), the right one
// left-aligns it (D).
enum class Relleno { Izquierda, Derecha };

// A cell of the listing: the text without thousands separators, padded to `ancho` and framed by
// one blank on each side; a text already `ancho` long or longer whole, framed as well.
QString AlinearTexto(const QString &texto, int ancho, Relleno relleno);

// A cell of a mode's lines: the sub-item shown, its width and side, and how many characters of
// it at most (0: all).
struct CeldaDelInforme {
    int subitem;
    int ancho;
    Relleno relleno;
    int primeros = 0;
};
// Cells computed rather than read.
inline constexpr int NetoDeLaFila = -1; // the amount less the commission
inline constexpr int CuatroBlancos = -2;

// The cells after the caption in the lines of `modo`; none for a mode without report.
QList<CeldaDelInforme> CeldasDelInforme(int modo);

// One line per row (caption first, then the sub-items), in order; a row without sub-items
// gives its caption alone.
QStringList LineasDelInforme(int modo, const QList<QStringList> &filas);
