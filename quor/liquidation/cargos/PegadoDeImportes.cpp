/*
 * Turns pasted spreadsheet text into rows of normalised amount cells, keeping one entry per line
 * so that positions still match the rows they are meant for.
 */
#include "quor/liquidation/cargos/PegadoDeImportes.h"

#include "quor/foundation/utiles/UtilesImportes.h"

QList<QStringList> ImportesPegados(const QString &texto, int columnas)
{
    QString limpio = texto;
    limpio.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    // "1\t2\r\n3" splits into "1\t2" and "\n3"; the loop below strips the line feed. Tabs are left
    // alone there, since a leading one stands for an empty first cell.
    QStringList lineas = limpio.split(QLatin1Char('\r'));
    // A text ending in a line break has no line after it.
    if (lineas.size() > 1 && lineas.last().trimmed().isEmpty())
        lineas.removeLast();
    QList<QStringList> filas;
    for (QString linea : lineas) {
        while (!linea.isEmpty() && (linea.front() == QLatin1Char('\n') || linea.front() == QLatin1Char(' ')))
            linea.remove(0, 1);
        QStringList celdas;
        if (!linea.isEmpty())
            for (const QString &celda : linea.split(QLatin1Char('\t')).mid(0, columnas))
                celdas << NormalizarDecimal(celda);
        filas << celdas;
    }
    return filas;
}
