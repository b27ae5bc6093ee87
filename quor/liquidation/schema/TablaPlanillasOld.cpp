/*
 * Derives the layout of the archived sheet lines from TablaPlanillas().
 */
#include "ArchivoDe.h"
#include "TablasLiquidacion.h"

db::TableLayout TablaPlanillasOld()
{
    return ArchivoDe(TablaPlanillas());
}
