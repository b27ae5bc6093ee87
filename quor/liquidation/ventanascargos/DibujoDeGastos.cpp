/*
 * Paints each cell entirely by itself, without calling the base delegate, so nothing of the
 * default drawing shows through. Whether the row is marked or paid is read from sibling cells on
 * every paint, so the model's text is the only source of both.
 */
#include "quor/liquidation/ventanascargos/DibujoDeGastos.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

// The value beside each colour is the same one written in blue, green, red order.
const QColor Seleccion(0x4E, 0x70, 0xAD); // $00AD704E
const QColor Marcado(0xD1, 0xD6, 0xE4);   // $00E4D6D1

// Exact match: an empty cell, "SI" or "No" all count as not set.
bool Si(const QModelIndex &celda)
{
    return celda.data().toString() == QStringLiteral("Si");
}

} // namespace

DibujoDeGastos::DibujoDeGastos(int columnaPagado, QObject *parent) : QStyledItemDelegate(parent), columnaPagado_(columnaPagado)
{
}

void DibujoDeGastos::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool seleccionada = option.state & QStyle::State_Selected;
    const bool marcado = Si(index.siblingAtColumn(0));
    const bool pagado = Si(index.siblingAtColumn(columnaPagado_));
    painter->save();
    if (index.column() == 0) {
        // The mark column turns dark only with focus as well; a selected cell without it falls
        // back to the marked or white background.
        const bool enFoco = seleccionada && (option.state & QStyle::State_HasFocus);
        painter->fillRect(option.rect, enFoco ? Seleccion : marcado ? Marcado : QColor(Qt::white));
        if (marcado) {
            QStyleOptionViewItem marca = option;
            // In a cell 20 pixels high the check is a 16-pixel square, 4 from the left and 2 from
            // the top.
            marca.rect = QRect(option.rect.left() + 4, option.rect.top() + 2, option.rect.height() - 4, option.rect.height() - 4);
            marca.state = QStyle::State_On | QStyle::State_Enabled;
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &marca, painter);
        }
        painter->restore();
        return;
    }
    painter->fillRect(option.rect, seleccionada ? Seleccion : marcado ? Marcado : QColor(Qt::white));
    QFont letra = option.font;
    letra.setBold(seleccionada && marcado);
    painter->setFont(letra);
    painter->setPen(seleccionada ? (pagado ? QColor(Qt::cyan) : QColor(Qt::white)) : (pagado ? QColor(Qt::blue) : QColor(Qt::black)));
    const Qt::Alignment alineacion = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) | Qt::AlignVCenter;
    painter->drawText(option.rect.adjusted(3, 0, -3, 0), alineacion, index.data().toString());
    painter->restore();
}
