#pragma once

#include <QList>
#include <QString>

namespace db { class Table; }

// A column of the expense sheet that expenses are prorated to: its number on the sheet (1 to 10)
// and its description.
struct ColumnaProrrateada {
    int numero = 0;
    QString descripcion;
};

// The prorated columns of the building `edificios` stands on, in sheet order: every column with a
// description whose amount is not fixed. A voucher's COLUMNA is the 1-based position in this list,
// so COLUMNA 2 of a building whose prorated columns are 1 and 4 is sheet column 4.
QList<ColumnaProrrateada> ColumnasProrrateadas(const db::Table &edificios);

// The sheet column (1 to 10) of a voucher's COLUMNA for the building `edificios` stands on; 0 when
// the building has no such prorated column.
int ColumnaDeLaPlanilla(const db::Table &edificios, int columna);
