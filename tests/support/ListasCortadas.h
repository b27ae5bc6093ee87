#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTreeView>

#include <functional>

// What a person sees cut, told as "<row>,<column>: <text>".

namespace textos_cortados {

// Whether the cell of `celda` shows its whole text: in its column's width, and in the part of it on
// screen unless the scroll bar reaches the rest (a column out of sight that no scroll bar reaches
// shows nothing); in the cell's own font, with the style's margin of 3 pixels a side, and room
// for its picture or check box when it has one.
inline bool Entero(const QAbstractItemView &lista, const QModelIndex &celda, QString &texto)
{
    texto = celda.data(Qt::DisplayRole).toString();
    if (texto.isEmpty())
        return true;
    const QRect celdaEntera = lista.visualRect(celda);
    const QRect aLaVista = lista.horizontalScrollBar()->maximum() > 0 ? celdaEntera
                                                                       : celdaEntera.intersected(lista.viewport()->rect());
    const QVariant fuente = celda.data(Qt::FontRole);
    const QFontMetrics medida(fuente.isValid() ? fuente.value<QFont>() : lista.font());
    int necesario = 6;
    for (const QString &renglon : texto.split(u'\n'))
        necesario = qMax(necesario, medida.horizontalAdvance(renglon) + 6);
    if (celda.data(Qt::DecorationRole).isValid())
        necesario += lista.iconSize().isValid() ? lista.iconSize().width() : medida.height();
    if (celda.data(Qt::CheckStateRole).isValid())
        necesario += medida.height() + 4;
    return necesario <= aLaVista.width();
}

inline void Anotar(const QAbstractItemView &lista, const QModelIndex &fila, QStringList &cortados,
                   const std::function<bool(int)> &oculta)
{
    const QAbstractItemModel &modelo = *lista.model();
    for (int columna = 0; columna < modelo.columnCount(fila.parent()); ++columna) {
        if (oculta(columna))
            continue;
        QString texto;
        if (!Entero(lista, fila.siblingAtColumn(columna), texto))
            cortados << QStringLiteral("%1,%2: %3").arg(fila.row()).arg(columna).arg(texto);
    }
}

} // namespace textos_cortados

// The cells of `lista` on screen (a table's, a tree's or a list's, a data-aware grid among them) whose text
// is wider than their cell, or than the part of it on screen where no scroll bar reaches the rest:
// cut, or shortened with "…".
inline QStringList TextosCortadosEnLista(const QAbstractItemView &lista)
{
    QStringList cortados;
    if (!lista.model() || !lista.isVisible())
        return cortados;
    if (const auto *tabla = qobject_cast<const QTableView *>(&lista)) {
        const int primera = qMax(0, tabla->rowAt(0));
        const int ultima = tabla->rowAt(tabla->viewport()->height() - 1);
        for (int fila = primera; fila <= (ultima < 0 ? tabla->model()->rowCount() - 1 : ultima); ++fila)
            textos_cortados::Anotar(lista, tabla->model()->index(fila, 0), cortados,
                                    [tabla](int c) { return tabla->isColumnHidden(c); });
    } else if (const auto *arbol = qobject_cast<const QTreeView *>(&lista)) {
        for (QModelIndex fila = arbol->indexAt(QPoint(1, 1)); fila.isValid(); fila = arbol->indexBelow(fila)) {
            if (arbol->visualRect(fila).top() >= arbol->viewport()->height())
                break;
            textos_cortados::Anotar(lista, fila.siblingAtColumn(0), cortados,
                                    [arbol](int c) { return arbol->isColumnHidden(c); });
        }
    } else if (const auto *renglones = qobject_cast<const QListView *>(&lista)) {
        for (int fila = 0; fila < renglones->model()->rowCount(renglones->rootIndex()); ++fila) {
            const QModelIndex celda = renglones->model()->index(fila, renglones->modelColumn(), renglones->rootIndex());
            if (!renglones->isRowHidden(fila) && lista.visualRect(celda).intersects(lista.viewport()->rect()))
                textos_cortados::Anotar(lista, celda, cortados, [renglones](int c) { return c != renglones->modelColumn(); });
        }
    }
    return cortados;
}

// The items of a combo box on screen that the box's text field would show cut once chosen: wider
// than the field, in the box's font with a pixel a side, as the style draws them.
inline QStringList TextosCortadosEnCombo(const QComboBox &combo)
{
    QStringList cortados;
    if (!combo.isVisible())
        return cortados;
    QStyleOptionComboBox opcion;
    opcion.initFrom(&combo);
    opcion.editable = combo.isEditable();
    opcion.frame = combo.hasFrame();
    opcion.subControls = QStyle::SC_All;
    const QRect campo = combo.style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, &combo);
    for (int item = 0; item < combo.count(); ++item) {
        const QString texto = combo.itemText(item);
        int necesario = combo.fontMetrics().horizontalAdvance(texto) + 2;
        if (!combo.itemIcon(item).isNull())
            necesario += combo.iconSize().width() + 4;
        if (!texto.isEmpty() && necesario > campo.width())
            cortados << texto;
    }
    return cortados;
}
