/*
 * Joins the accounting layouts in one list, calling each table's function once; a new layout needs
 * its entry here too.
 */
#include "TablasContabilidad.h"

QList<db::TableLayout> TablasContabilidad()
{
    return {
        TablaMovimientos(), TablaAccounts(),  TablaRubros(),  TablaCuentas(),        TablaDivisas(),
        TablaCaja(),        TablaCaja_ed(),   TablaResumen(), TablaPeriodos(),       TablaDiferidos(),
        TablaOPago(),       TablaOPagoD(),    TablaOPagoD2(), TablaCtaProveedores(), TablaBancos(),
        TablaRegistroDePagos(),
    };
}
