#pragma once

#include "quor/collections/importacion/AplicacionDeCobranza.h"

#include <QString>

class TDM1;

// The lines of the file `huella` booked by earlier runs. Throws FallaDePlanilla when they cannot
// be read.
LineasYaAplicadas LeerLineasAplicadas(TDM1 &dm, const QString &huella);

// Writes every row of `plan` with the tables' numbering and rounding rules (EscrituraDeAplicacion.h)
// and records its payments and commissions under the file `huella`, as one operation; the data
// module's ledger, current accounts and balances then show it. Throws FallaDePlanilla, with
// nothing written, when a row is refused, a balance row is no longer as it was read (another
// program posted to it), a line was booked meanwhile, or the operation cannot begin or end.
void AsentarAplicacion(TDM1 &dm, const PlanDeAplicacion &plan, const QString &huella);
