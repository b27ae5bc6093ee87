#pragma once

#include "platform/ui/DBGrid.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QScrollBar>

#include <gtest/gtest.h>

// What the user sees of a grid at its window's size: every column in view, no scrolling sideways,
// and each cell's text whole within its column in the cell's font (a cell's own margins of 3 pixels a side).
inline void ColumnasALaVista(const ui::DBGrid &grilla)
{
    QApplication::processEvents();
    int columnas = 0;
    for (int c = 0; c < grilla.model()->columnCount(); ++c)
        if (!grilla.isColumnHidden(c))
            columnas += grilla.columnWidth(c);
    EXPECT_LE(columnas, grilla.viewport()->width()) << grilla.objectName().toStdString();
    EXPECT_FALSE(grilla.horizontalScrollBar()->isVisible()) << grilla.objectName().toStdString();
    for (int fila = 0; fila < grilla.rowCountShown(); ++fila)
        for (int c = 0; c < grilla.model()->columnCount(); ++c) {
            // In the cell's own font: a total in bold is wider.
            const QVariant fuente = grilla.model()->data(grilla.model()->index(fila, c), Qt::FontRole);
            const QFontMetrics medida(fuente.isValid() ? fuente.value<QFont>() : grilla.font());
            EXPECT_LE(medida.horizontalAdvance(grilla.cellText(fila, c)) + 6, grilla.columnWidth(c))
                << grilla.cellText(fila, c).toStdString();
        }
}
