/*
 * Follows the live voucher table, so its fields are declared once.
 */
#include "ArchivoDe.h"
#include "TablasLiquidacion.h"

db::TableLayout TablaGastosOld()
{
    return ArchivoDe(TablaGastos());
}
