/*
 * Holds the editor's arithmetic for indents, font sizes, searches and ruler markers. Conversions
 * between points and pixels cut toward zero, so a round trip can lose a point: 10 points give 13
 * pixels, which read back as 9.
 */
#include "quor/foundation/editor/ReglasEditor.h"

#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

constexpr double kPixelesPorPunto = 4.0 / 3.0; // 96 pixels per 72 points
constexpr int kMargenRegla = 6;

int Pixeles(double puntos)
{
    return int(std::trunc(puntos * kPixelesPorPunto));
}

int Puntos(double pixeles)
{
    return int(std::trunc(pixeles / kPixelesPorPunto));
}

} // namespace

int SangriaMenor(int puntos)
{
    // 12 points become 4, 9 become 1 and 8 become 0, so the result is never negative for a
    // positive indent.
    return puntos < 9 ? 0 : puntos - 8;
}

int SangriaMayor(int puntos)
{
    return puntos + 8;
}

std::optional<int> TamanioElegido(const QString &texto)
{
    bool numero = false;
    const int tamanio = texto.trimmed().toInt(&numero);
    if (!numero || tamanio <= 0)
        return std::nullopt;
    return tamanio;
}

int TamanioMayor(int puntos)
{
    return puntos > 0 && puntos < 5000 ? puntos + 1 : puntos;
}

int TamanioMenor(int puntos)
{
    return puntos > 3 && puntos < 5000 ? puntos - 1 : puntos;
}

int PosicionBuscada(const QTextDocument &documento, const QString &buscado, int caret)
{
    if (buscado.isEmpty())
        return -1;
    // Starting one past the caret skips a match that begins right at it.
    const QTextCursor hallado = documento.find(buscado, caret + 1);
    return hallado.isNull() ? -1 : hallado.selectionStart();
}

QString TextoPosicion(int linea, int columna)
{
    return QString::asprintf("Linea: %3d   Col: %3d", linea, columna);
}

Marcadores MarcadoresDeSangrias(const Sangrias &s, int anchoRegla)
{
    // The left indent counts from the first line's, hence the sum: 9 and 18 points put the markers
    // at 14 and 38 pixels.
    return {Pixeles(s.primera) + 2, Pixeles(s.izquierda + s.primera) + 2,
            anchoRegla - Pixeles(s.derecha + kMargenRegla) - kMargenRegla};
}

int PrimeraDesdeMarcador(int izquierdaMarcador, int medio)
{
    return Puntos(izquierdaMarcador + medio - kMargenRegla);
}

int IzquierdaDesdeMarcador(int izquierdaMarcador, int medio, int primera)
{
    // Undoes that sum: a marker at 38 with half width 4 gives 27 points, less a first indent of 9
    // leaves 18.
    return Puntos(izquierdaMarcador + medio - kMargenRegla) - primera;
}

int DerechaDesdeMarcador(int izquierdaMarcador, int medio, int anchoRegla)
{
    return Puntos(anchoRegla + medio - izquierdaMarcador - 2) - 12;
}
