#pragma once

#include <QtGlobal>

class TDM1;
struct PlanDeCobranza;

// Writes every row of `plan` through the data module's table objects (so their numbering and
// rounding rules apply) as one operation: the receipt first, whose number, read back after its
// post, goes into the rows that carry it and into the ledger movements and current-account
// entries the particular-expense composition wrote for this collection. Returns that number.
//
// Throws FallaDePlanilla, with nothing written, when any row is refused, when the balance row is
// no longer as the desk read it (another program posted to it) or when the operation cannot
// begin or end. `Caja` loses its filter and index first, as every writer of values leaves it.
// `reciboTomado`, when given, takes the receipt's number as soon as it is read back, and keeps it
// when the operation then fails: a commit whose outcome is not known is named by it.
qint64 AsentarCobranza(TDM1 &dm, const PlanDeCobranza &plan, qint64 *reciboTomado = nullptr);

// Writes the rows of `plan`, which holds no receipt, inside the operation the caller has begun,
// so that several owners' collections stand or fall together. Throws FallaDePlanilla as above.
void AsentarSinRecibo(TDM1 &dm, const PlanDeCobranza &plan);
