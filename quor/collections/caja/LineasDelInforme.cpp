/*
 * Turns rows of the import list into fixed-pitch text lines. The mode selects a list of cell
 * descriptions, and each row with sub-items passes through it cell by cell: the text is picked or
 * computed, cut if asked, stripped of commas, padded and added after the caption. Modes 2 to 18
 * have cells; any other mode yields captions alone.
 */
#include "quor/collections/caja/LineasDelInforme.h"

#include "quor/foundation/utiles/UtilesImportes.h"

#include "common/Dinero.h"

namespace {

constexpr auto I = Relleno::Izquierda;
constexpr auto D = Relleno::Derecha;

// Code, name, unit and amount, the cells every network lists.
QList<CeldaDelInforme> Basicas(int nombre, int unidad, int importe)
{
    return {{0, 7, I}, {1, nombre, D}, {2, unidad, D}, {3, importe, I}};
}

qint64 Monto(const QString &texto)
{
    // Text that is no amount counts as zero, so one bad cell does not stop the listing.
    try {
        return Dinero::ADiezmilesimos(TextoAImporte(texto));
    } catch (const ErrorConversion &) {
        return 0;
    }
}

QString Texto(const QStringList &fila, const CeldaDelInforme &celda)
{
    // Sub-item 3 less sub-item 6, found one place further on because the caption is at 0. With
    // 1,000.00 and 12.50 it is 10000000 - 125000 = 9875000 ten-thousandths, that is 987.50.
    if (celda.subitem == NetoDeLaFila)
        return FormatearImporte(Dinero::DeDiezmilesimos(Monto(fila.value(4)) - Monto(fila.value(7))));
    const QString texto = fila.value(celda.subitem + 1);
    return celda.primeros > 0 ? texto.left(celda.primeros) : texto;
}

QString Celda(const QStringList &fila, const CeldaDelInforme &celda)
{
    // Answered before Texto, which would take the negative number for a position; these four
    // blanks get no frame.
    if (celda.subitem == CuatroBlancos)
        return QString(4, QLatin1Char(' '));
    return AlinearTexto(Texto(fila, celda), celda.ancho, celda.relleno);
}

} // namespace

QString AlinearTexto(const QString &texto, int ancho, Relleno relleno)
{
    // "1,234.50" in a width of 8 becomes "1234.50", one padding blank before it, then the frame:
    // ten characters.
    QString sinMiles = texto;
    sinMiles.remove(QLatin1Char(','));
    // A text as wide as its cell or wider keeps its framing blanks too, so that it never runs
    // into the cells beside it; it pushes them to the right.
    const QString celda =
        relleno == Relleno::Izquierda ? sinMiles.rightJustified(ancho, QLatin1Char(' ')) : sinMiles.leftJustified(ancho, QLatin1Char(' '));
    return QLatin1Char(' ') + celda + QLatin1Char(' ');
}

QList<CeldaDelInforme> CeldasDelInforme(int modo)
{
    switch (modo) {
    case 2: case 13:
        return Basicas(34, 10, 8);
    case 3:
        // Cutting the name to 24 in a cell of 25 keeps the columns after it in place.
        return {{4, 4, D}, {5, 4, D}, {0, 6, I}, {1, 25, D, 24}, {2, 10, D, 9}, {3, 8, I}, {6, 8, I}, {NetoDeLaFila, 8, I}};
    case 4: case 5: case 6: case 8: case 9: case 10: case 12:
        return Basicas(34, 14, 10);
    case 7:
        return {{2, 14, D}, {1, 32, D}, {3, 12, I}, {CuatroBlancos, 0, D}, {10, 7, D}, {8, 7, D}};
    case 11: case 18:
        return Basicas(26, 10, 8) << CeldaDelInforme{7, 8, I};
    case 14: case 15: case 16: case 17:
        return Basicas(26, 10, 8) << CeldaDelInforme{6, 8, I};
    default:
        return {};
    }
}

QStringList LineasDelInforme(int modo, const QList<QStringList> &filas)
{
    const QList<CeldaDelInforme> celdas = CeldasDelInforme(modo);
    QStringList lineas;
    for (const QStringList &fila : filas) {
        QString linea = fila.value(0);
        if (fila.size() > 1)
            for (const CeldaDelInforme &celda : celdas)
                linea += Celda(fila, celda);
        lineas << linea;
    }
    return lineas;
}
