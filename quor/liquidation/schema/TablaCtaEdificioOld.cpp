/*
 * Derived from the live layout, so changed fields reach the archive too.
 */
#include "ArchivoDe.h"
#include "TablasLiquidacion.h"

db::TableLayout TablaCtaEdificioOld()
{
    return ArchivoDe(TablaCtaEdificio());
}
