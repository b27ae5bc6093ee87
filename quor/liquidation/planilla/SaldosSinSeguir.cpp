/*
 * Saves the two balance filter flags, clears them before removing the filter, and on destruction
 * puts back the flags alone.
 */
#include "quor/liquidation/planilla/SaldosSinSeguir.h"

#include "quor/foundation/datos/TDM1.h"

SaldosSinSeguir::SaldosSinSeguir(TDM1 &dm)
    : dm_(dm), propietario_(dm.FiltroSaldosPropietario), cuenta_(dm.FiltroSaldosCuenta)
{
    dm.FiltroSaldosPropietario = dm.FiltroSaldosCuenta = false;
    dm.QuitarFiltroSaldos();
}

SaldosSinSeguir::~SaldosSinSeguir()
{
    dm_.FiltroSaldosPropietario = propietario_;
    dm_.FiltroSaldosCuenta = cuenta_;
}
