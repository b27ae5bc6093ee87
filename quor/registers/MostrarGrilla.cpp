/*
 * Binds a grid once, so a later call with another table only resizes the columns.
 */
#include "quor/registers/MostrarGrilla.h"

#include "platform/ui/DBGrid.h"

void MostrarGrilla(ui::DBGrid *grilla, db::Table *tabla)
{
    if (!grilla->table())
        grilla->setTable(tabla);
    grilla->resizeColumnsToContents();
}
