/*
 * Maps a voucher's column position to the sheet column of the current building, by listing the
 * described columns that are not fixed and indexing that list.
 */
#include "quor/liquidation/gastos/ColumnasDeEdificio.h"

#include "platform/db/Table.h"

QList<ColumnaProrrateada> ColumnasProrrateadas(const db::Table &edificios)
{
    QList<ColumnaProrrateada> columnas;
    for (int n = 1; n <= 10; ++n) {
        const QString descripcion = edificios.fieldByName(QStringLiteral("COL_DESC%1").arg(n))->asString();
        if (!descripcion.isEmpty() && !edificios.fieldByName(QStringLiteral("COL%1_FIJO").arg(n))->asBoolean())
            columnas.append({n, descripcion});
    }
    return columnas;
}

int ColumnaDeLaPlanilla(const db::Table &edificios, int columna)
{
    const QList<ColumnaProrrateada> columnas = ColumnasProrrateadas(edificios);
    // The range test keeps `at` within the list: with two prorated columns, COLUMNA 3 gives 0.
    return columna >= 1 && columna <= columnas.size() ? columnas.at(columna - 1).numero : 0;
}
