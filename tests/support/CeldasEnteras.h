#pragma once

#include "platform/ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QTableView>

// Every cell that a data-aware grid shows in `columnas` (all of them when empty) holds its whole
// text in its column's width, the cell's margins of 3 pixels a side included, as a user reads it:
// in the cell's own font, since a total in bold is wider.
inline void EsperarCeldasEnteras(const ui::DBGrid &grilla, QList<int> columnas = {})
{
    // The grid fits its columns to the rows it was given once the loop runs, before anything is
    // drawn: what the user reads is the grid after that.
    QCoreApplication::processEvents();
    if (columnas.isEmpty())
        for (int columna = 0; columna < grilla.model()->columnCount(); ++columna)
            columnas << columna;
    for (int fila = 0; fila < grilla.rowCountShown(); ++fila)
        for (const int columna : columnas) {
            const QString texto = grilla.cellText(fila, columna);
            const QVariant fuente = grilla.model()->data(grilla.model()->index(fila, columna), Qt::FontRole);
            const QFontMetrics medida(fuente.isValid() ? fuente.value<QFont>() : grilla.font());
            EXPECT_LE(medida.horizontalAdvance(texto) + 6, grilla.columnWidth(columna))
                << "columna " << columna << ": " << texto.toStdString();
        }
}

// The same for any table view whose model gives the texts it shows (a result grid filled by
// code): every shown cell of every column not hidden reads whole in its column's width.
inline void EsperarCeldasEnterasDeLaVista(const QTableView &tabla)
{
    const QAbstractItemModel &modelo = *tabla.model();
    for (int fila = 0; fila < modelo.rowCount(); ++fila)
        for (int columna = 0; columna < modelo.columnCount(); ++columna) {
            if (tabla.isColumnHidden(columna))
                continue;
            const QModelIndex celda = modelo.index(fila, columna);
            const QString texto = celda.data(Qt::DisplayRole).toString();
            const QVariant fuente = celda.data(Qt::FontRole);
            const QFontMetrics medida(fuente.isValid() ? fuente.value<QFont>() : tabla.font());
            EXPECT_LE(medida.horizontalAdvance(texto) + 6, tabla.columnWidth(columna))
                << "columna " << columna << ": " << texto.toStdString();
        }
}
