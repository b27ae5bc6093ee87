/*
 * Adds a bar to the cells of chosen rows, after the base delegate has painted them. The predicate
 * is called for each cell painted, so it should be cheap and never empty.
 */
#include "quor/accounting/ventanasperiodos/LineaSobreTotales.h"

#include <QPainter>

LineaSobreTotales::LineaSobreTotales(std::function<bool(int fila)> conLinea, QObject *parent)
    : QStyledItemDelegate(parent), conLinea_(std::move(conLinea))
{
}

void LineaSobreTotales::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!conLinea_(index.row()))
        return;
    painter->save();
    // Drawn last and inside the cell's own rectangle, so the base painting cannot cover it.
    painter->fillRect(QRect(option.rect.left(), option.rect.top(), option.rect.width(), 2),
                      option.palette.color(QPalette::Text));
    painter->restore();
}
