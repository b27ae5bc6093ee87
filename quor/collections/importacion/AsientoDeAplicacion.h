#pragma once

#include "quor/collections/importacion/AplicacionDeCobranza.h"
#include "quor/collections/schema/CobranzasAplicadas.h"

#include <QDateTime>
#include <QString>

class TDM1;
namespace db { class Database; }

// What of the rows of `lista` (its mode, the SHA-256 of its file and its rows) was booked by
// earlier runs: a payment by its identity within its network (IdentidadDePago), or, as earlier
// versions recorded it, by its file's SHA-256 and line; and the payments equal in owner, date
// and amount to one booked from another file. Throws FallaDePlanilla when that cannot be read.
LineasYaAplicadas LeerLineasAplicadas(TDM1 &dm, const ListaDeCobranza &lista);

// Lists the rows of `lista` whose payment is equal to one booked from another file (`aplicadas`)
// as such, unchecked; how many they are.
int MarcarIgualesAAplicados(ListaDeCobranza &lista, const LineasYaAplicadas &aplicadas);

// Records the rows of `lista` on `lineas` as booked for `clase` at `cuando`, inside the caller's
// transaction. False, with `error` filled, when one was booked already (KeyViolation: another
// program booked it meanwhile) or the table refuses the write.
bool RegistrarLineas(db::Database &base, const ListaDeCobranza &lista, ClaseAplicada clase, const QList<int> &lineas,
                     const QDateTime &cuando, db::Error *error);

// Writes every row of `plan` with the tables' numbering and rounding rules (EscrituraDeAplicacion.h)
// and records its payments and commissions as booked, as one operation; the data module's ledger,
// current accounts and balances then show it. Throws FallaDePlanilla, with nothing written and
// the message saying so, when a row is refused, a balance row is no longer as it was read
// (another program posted to it), a payment was booked meanwhile, or the operation cannot begin
// or end.
void AsentarAplicacion(TDM1 &dm, const PlanDeAplicacion &plan, const ListaDeCobranza &lista);
