#include "quor/collections/caja/ExportacionDeImportacion.h"

#include "quor/foundation/utiles/UtilesImportes.h"

#include <QDir>
#include <QFileInfo>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const QChar Tab = QLatin1Char('\t');

// An amount of the list with a decimal comma and no thousands separators: 1,234.56 -> 1234,56.
QString ConComa(const QString &importe)
{
    return InvertirDecimal(NormalizarDecimal(importe));
}

// The line under the rows: three empty cells, "Total:" and the sums of `columnas` over the
// data lines 2 to n + 1.
QString Totales(const QStringList &columnas, qsizetype filas)
{
    QStringList celdas{QString(), QString(), QString(), q("Total:")};
    for (const QString &columna : columnas)
        celdas << q("=SUMA(%1%2:%1%3)").arg(columna).arg(2).arg(filas + 1);
    return celdas.join(Tab);
}

QStringList Banelco(const ListaParaExportar &lista)
{
    QStringList lineas{lista.titulos.join(Tab)};
    for (const QStringList &fila : lista.filas) {
        QStringList celdas;
        // value() gives an empty text past the end of a short row, so the line still has twelve
        // cells.
        for (int c = 0; c <= 11; ++c)
            celdas << fila.value(c);
        lineas << celdas.join(Tab);
    }
    return lineas << QString() << Totales({q("E")}, lista.filas.size());
}

// The caption and the columns the list shows.
QStringList Supervielle(const ListaParaExportar &lista)
{
    // The first column is exported whatever its width; a column with no width recorded counts as
    // hidden.
    QList<int> columnas{0};
    for (int c = 1; c < lista.titulos.size(); ++c)
        if (lista.anchos.value(c) > 0)
            columnas << c;
    QStringList titulos;
    for (int c : columnas)
        titulos << lista.titulos.at(c);
    QStringList lineas{titulos.join(Tab)};
    for (const QStringList &fila : lista.filas) {
        QStringList celdas;
        for (int c : columnas)
            celdas << fila.value(c);
        lineas << celdas.join(Tab);
    }
    return lineas;
}

QStringList Pagos(const ListaParaExportar &lista)
{
    const bool conCanal = lista.titulos.value(9) == q("Canal");
    QStringList titulos{q("Fecha"), q("Codigo"), q("Nombre"), q("Unidad"), q("Importe"), q("Comisión"), q("Neto")};
    if (conCanal)
        titulos << q("Canal");
    // The commission's sub-item, counted from the caption.
    const int comision = lista.modo == 11 || lista.modo == 18 ? 8 : 7;
    QStringList lineas{titulos.join(Tab)};
    for (const QStringList &fila : lista.filas) {
        // A row with a single text is copied as it is, but it still takes a line, so the numbering
        // below it and the range of the totals hold.
        if (fila.size() == 1) {
            lineas << fila.constFirst();
            continue;
        }
        QStringList celdas{fila.value(0), fila.value(1), fila.value(2), fila.value(3), ConComa(fila.value(4))};
        // The commission and net cells need at least eight texts in the row; a shorter one ends at
        // its amount.
        if (fila.size() - 1 > 6) {
            // The line this row is about to take, counted from 1: for the first row only the
            // heading is in `lineas`, so r is 2 and the net is =E2-F2.
            const QString r = QString::number(lineas.size() + 1);
            celdas << ConComa(fila.value(comision)) << q("=E") + r + q("-F") + r;
            if (lista.modo == 15)
                celdas << fila.value(9);
        }
        lineas << celdas.join(Tab);
    }
    return lineas << QString() << Totales({q("E"), q("F"), q("G")}, lista.filas.size());
}

} // namespace

QStringList LineasDeExportacion(const ListaParaExportar &lista)
{
    switch (lista.modo) {
    case 7: return Banelco(lista);
    case 12: return Supervielle(lista);
    default: return Pagos(lista);
    }
}

QString NombreDeExportacion(const QString &archivo)
{
    const QFileInfo leido(archivo);
    const QDir carpeta = leido.dir();
    const QString propio = carpeta.filePath(leido.completeBaseName() + q(".xls"));
    // The case is ignored because some file systems do not tell "pagos.XLS" from "pagos.xls".
    // Reading that file therefore proposes "pagos exportado.xls", while "pagos.txt" gives
    // "pagos.xls".
    if (QFileInfo(propio).absoluteFilePath().compare(leido.absoluteFilePath(), Qt::CaseInsensitive) != 0)
        return propio;
    return carpeta.filePath(leido.completeBaseName() + q(" exportado.xls"));
}
