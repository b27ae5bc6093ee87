#pragma once

#include "platform/ui/DBGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Drives a data-aware grid as a user does, for the tests of the grid and of the windows that
// hold one: a click on a cell, then the keys typed into it (the first opens the cell's editor and
// replaces what it showed).
namespace grid_typing {

inline void clickCell(ui::DBGrid &grid, int row, int column, Qt::KeyboardModifiers modifiers = {})
{
    grid.scrollTo(grid.model()->index(row, column));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, grid.visualRect(grid.model()->index(row, column)).center());
}

// The cell's editor, when one is open.
inline QLineEdit *openEditor(ui::DBGrid &grid)
{
    for (QLineEdit *editor : grid.viewport()->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
        if (editor->isVisible())
            return editor;
    return nullptr;
}

inline void typeInto(ui::DBGrid &grid, int row, int column, const QString &text)
{
    clickCell(grid, row, column);
    QTest::keyClicks(&grid, text.left(1));
    if (QLineEdit *editor = openEditor(grid))
        QTest::keyClicks(editor, text.mid(1));
}

// A key pressed where the keyboard is: the open editor, or the grid. An editor hands Enter on to
// its grid through the event loop, which runs here.
inline void press(ui::DBGrid &grid, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    if (QLineEdit *editor = openEditor(grid))
        QTest::keyClick(editor, key, modifiers);
    else
        QTest::keyClick(&grid, key, modifiers);
    QApplication::processEvents();
}

} // namespace grid_typing
