#pragma once

#include "platform/ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QList>

// Every cell that a data-aware grid shows in `columnas` (all of them when empty) holds its whole
// text in its column's width, the cell's margins of 3 pixels a side included, as a user reads it:
// in the cell's own font, since a total in bold is wider.
inline void EsperarCeldasEnteras(const ui::DBGrid &grilla, QList<int> columnas = {})
{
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
