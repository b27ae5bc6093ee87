#pragma once

#include <QStyledItemDelegate>

// How the list of vouchers to liquidate paints its cells: a marked voucher on a light blue, the
// selected row on dark blue (bold when marked), a paid voucher's text blue (aqua when selected),
// and a check picture in the "Sel." column of a marked voucher instead of its text. The grid's
// first column is the mark and `columnaPagado` holds whether the voucher is paid ("Si"/"No").
class DibujoDeGastos : public QStyledItemDelegate
{
    Q_OBJECT
public:
    DibujoDeGastos(int columnaPagado, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int columnaPagado_;
};
