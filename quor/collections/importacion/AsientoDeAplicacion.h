#pragma once

#include "quor/collections/importacion/AplicacionDeCobranza.h"

#include <QString>

class TDM1;

// The lines of the file `huella` booked by earlier runs. Throws FallaDePlanilla when they cannot
// be read.
LineasYaAplicadas LeerLineasAplicadas(TDM1 &dm, const QString &huella);

// Writes every row of `plan` through the data module's table objects (their numbering and
// rounding rules apply) and records its payments and commissions under the file `huella`, as one
// operation. Throws FallaDePlanilla, with nothing written, when a row is refused, a balance row
// is no longer as it was read (another program posted to it), a line was booked meanwhile, or the
// operation cannot begin or end.
void AsentarAplicacion(TDM1 &dm, const PlanDeAplicacion &plan, const QString &huella);
