/*
 * Lets the base delegate fill in a cell's style option, then replaces its alignment with the
 * column's.
 */
#include "quor/collections/caja/CeldasDeImportacion.h"

#include "quor/collections/caja/ColumnasDeImportacion.h"

void CeldasDeImportacion::initStyleOption(QStyleOptionViewItem *opcion, const QModelIndex &indice) const
{
    ui::GridLines::initStyleOption(opcion, indice);
    opcion->displayAlignment = AlineacionDeColumna(indice.column()) | Qt::AlignVCenter;
}
