#pragma once

#include <QStyledItemDelegate>

namespace ui {

// Draws a list's cells as the platform does (selection, check boxes, backgrounds) and a thin grid
// line on the right and bottom of each. A style sheet on the items would draw the lines too, but
// it also takes over the selected row's colours and its check mark, which then goes pale.
class GridLines : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace ui
