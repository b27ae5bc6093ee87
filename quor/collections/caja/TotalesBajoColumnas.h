#pragma once

#include <QList>
#include <QWidget>

#include <utility>

class QHeaderView;
class QLabel;

// A row of totals, each under the column of a list whose figures it sums and flush with that
// column's right edge, so that the clerk reads each total beneath its own column whatever the
// order of the labels. The totals follow the columns as they are resized or scrolled; a column
// narrower than its total (which may carry thousands separators its figures do not) is widened
// to hold it whole.
class TotalesBajoColumnas : public QWidget
{
public:
    // `totales` pairs a column of the list `encabezado` heads with the label of its total; the
    // labels become this row's.
    TotalesBajoColumnas(QHeaderView &encabezado, const QList<std::pair<int, QLabel *>> &totales, QWidget *padre);

protected:
    bool event(QEvent *evento) override;

private:
    void colocar();

    QHeaderView &encabezado_;
    QList<std::pair<int, QLabel *>> totales_;
};
