/*
 * Derives an archive's layout by copying the live table's and adjusting it.
 */
#include "ArchivoDe.h"

db::TableLayout ArchivoDe(const db::TableLayout &tabla)
{
    db::TableLayout archivo = tabla;
    archivo.name += QStringLiteral("Old");
    archivo.indexes.clear();
    return archivo;
}
