#pragma once

#include <QString>

#include <optional>

class QTextDocument;

// The rules of the rich-text editor that work without its window.

// Indents in points. "Disminuir sangría": below 9 points an indent becomes 0, else it loses 8;
// "Aumentar sangría" adds 8.
int SangriaMenor(int puntos);
int SangriaMayor(int puntos);

// The size typed or chosen in the size list: a whole number above 0, else nothing (no change).
std::optional<int> TamanioElegido(const QString &texto);
// One point more while the size is above 0 and below 5000; one less while above 3 and below 5000.
int TamanioMayor(int puntos);
int TamanioMenor(int puntos);

// Where "Buscar" finds `buscado` in `documento`: from the character after the caret to the end,
// never before; -1 when it is not there.
int PosicionBuscada(const QTextDocument &documento, const QString &buscado, int caret);

// The caret's place in the status bar: "Linea: %3d   Col: %3d", both counted from 1.
QString TextoPosicion(int linea, int columna);

// The ruler: indents (points) and marker positions (pixels) relate by 4/3 with a 6-pixel gutter.
struct Sangrias {
    int primera = 0;   // FirstIndent: the first line, from the margin
    int izquierda = 0; // LeftIndent: the other lines, from the first line's indent
    int derecha = 0;   // RightIndent
};
struct Marcadores {
    int primera = 0;
    int izquierda = 0;
    int derecha = 0;
};
Marcadores MarcadoresDeSangrias(const Sangrias &s, int anchoRegla);
// On release of a marker whose left edge is at `izquierdaMarcador` and half width `medio`.
int PrimeraDesdeMarcador(int izquierdaMarcador, int medio);
int IzquierdaDesdeMarcador(int izquierdaMarcador, int medio, int primera);
int DerechaDesdeMarcador(int izquierdaMarcador, int medio, int anchoRegla);
