#pragma once

#include "platform/ui/GridLines.h"

// How the import list draws its cells: with the grid lines of every list, each aligned as its
// column is (AlineacionDeColumna). The alignment is the column's, kept once here rather than in
// each of the list's cells, where it took a value of its own in every cell of fifty thousand rows.
class CeldasDeImportacion : public ui::GridLines
{
public:
    using ui::GridLines::GridLines;

protected:
    void initStyleOption(QStyleOptionViewItem *opcion, const QModelIndex &indice) const override;
};
