/*
 * The base delegate paints first, so its cell background cannot cover the lines.
 */
#include "platform/ui/GridLines.h"

#include <QPainter>

namespace ui {

void GridLines::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // Restoring afterwards keeps this pen out of later cells.
    painter->save();
    painter->setPen(QColor(0xd0, 0xd0, 0xd0));
    const QRect r = option.rect;
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}

} // namespace ui
