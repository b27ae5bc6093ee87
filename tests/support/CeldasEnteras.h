#pragma once

#include "platform/ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QList>

// Every cell that a data-aware grid shows in `columnas` (all of them when empty) holds its whole
// text in its column's width, the cell's margins included, as a user reads it.
inline void EsperarCeldasEnteras(const ui::DBGrid &grilla, QList<int> columnas = {})
{
    if (columnas.isEmpty())
        for (int columna = 0; columna < grilla.model()->columnCount(); ++columna)
            columnas << columna;
    for (int fila = 0; fila < grilla.rowCountShown(); ++fila)
        for (const int columna : columnas) {
            const QString texto = grilla.cellText(fila, columna);
            EXPECT_LE(grilla.fontMetrics().horizontalAdvance(texto) + 6, grilla.columnWidth(columna))
                << "columna " << columna << ": " << texto.toStdString();
        }
}
