/*
 * Takes its fields from the live table, keeping both alike.
 */
#include "ArchivoDe.h"
#include "TablasLiquidacion.h"

db::TableLayout TablaLiquidacionOld()
{
    return ArchivoDe(TablaLiquidacion());
}
