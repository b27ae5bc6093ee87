#pragma once

#include "quor/liquidation/planilla/DatosDePlanilla.h"

class TDM1;

// Appends the sheet of building `edificio` that `datos` describe and leaves it current: the next
// number of its building and account, for a non-ordinary type the next installment (CUOTA) of
// that account, the notes of the account's last sheet, the accounting period whose description is
// the sheet's (the building's current period when none is), and the building's fixed rows of the
// account as its first lines. One operation: the sheet with all its lines or nothing
// (FallaDePlanilla). Returns the new sheet's number; `numero`, when given, gets it as soon as it
// is taken, so that a caller whose commit lost its answer knows which sheet may be stored.
int NuevaPlanilla(TDM1 &dm, int edificio, const DatosDePlanilla &datos, int *numero = nullptr);

// The accounting period of building `edificio` described `descripcion`, or the building's
// current period when it has none so described.
int PeriodoDeLaPlanilla(TDM1 &dm, int edificio, const QString &descripcion);
