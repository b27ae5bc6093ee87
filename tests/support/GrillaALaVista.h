#pragma once

#include "tests/support/CeldasEnteras.h"

#include "platform/ui/DBGrid.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

// What the user sees of a grid at its window's size: every column in view, no scrolling sideways,
// and each cell's text whole within its column (EsperarCeldasEnteras).
inline void ColumnasALaVista(const ui::DBGrid &grilla)
{
    const auto columnas = [&grilla] {
        int ancho = 0;
        for (int c = 0; c < grilla.model()->columnCount(); ++c)
            if (!grilla.isColumnHidden(c))
                ancho += grilla.columnWidth(c);
        return ancho;
    };
    // The window widens for its columns once it shows and its grids have fitted them.
    QTest::qWaitFor([&] { return columnas() <= grilla.viewport()->width() && !grilla.horizontalScrollBar()->isVisible(); },
                    5000);
    EXPECT_LE(columnas(), grilla.viewport()->width()) << grilla.objectName().toStdString();
    EXPECT_FALSE(grilla.horizontalScrollBar()->isVisible()) << grilla.objectName().toStdString();
    EsperarCeldasEnteras(grilla);
}
