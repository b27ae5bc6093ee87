#pragma once

#include "quor/liquidation/planilla/DatosDePlanilla.h"

class TDM1;

// True when building `edificio` has, besides its current sheet, a sheet numbered `numero` in
// account `cuenta`.
bool NumeroDePlanillaUsado(TDM1 &dm, int edificio, int cuenta, int numero);

// The current sheet (`CtaEdificio`) takes `datos` (its installment stays). A new number or account
// is carried into the sheet's lines and liquidation rows, so nothing is left under the old key.
// One operation: all or nothing (FallaDePlanilla). The sheet stays current.
void ModificarPlanilla(TDM1 &dm, int edificio, const DatosDePlanilla &datos);

// The current sheet with its lines and its liquidation rows, whether liquidated or not; the
// entries an accepted liquidation wrote into the owners' accounts stay. One operation.
void BorrarPlanilla(TDM1 &dm);
