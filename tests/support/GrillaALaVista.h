#pragma once

#include "tests/support/CeldasEnteras.h"

#include "platform/ui/DBGrid.h"

#include <QApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

// What the user sees of a grid at its window's size: every column in view, no scrolling sideways,
// and each cell's text whole within its column (EsperarCeldasEnteras).
inline void ColumnasALaVista(const ui::DBGrid &grilla)
{
    QApplication::processEvents();
    int columnas = 0;
    for (int c = 0; c < grilla.model()->columnCount(); ++c)
        if (!grilla.isColumnHidden(c))
            columnas += grilla.columnWidth(c);
    EXPECT_LE(columnas, grilla.viewport()->width()) << grilla.objectName().toStdString();
    EXPECT_FALSE(grilla.horizontalScrollBar()->isVisible()) << grilla.objectName().toStdString();
    EsperarCeldasEnteras(grilla);
}
