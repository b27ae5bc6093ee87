#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Draws a cell as usual and, on the rows `conLinea` picks, a line two pixels wide over it: the
// summary's account totals stand out from the subtotals above them.
class LineaSobreTotales : public QStyledItemDelegate
{
public:
    LineaSobreTotales(std::function<bool(int fila)> conLinea, QObject *parent);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    std::function<bool(int)> conLinea_;
};
