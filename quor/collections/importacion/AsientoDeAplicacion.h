#pragma once

#include "quor/collections/importacion/AplicacionDeCobranza.h"
#include "quor/collections/schema/CobranzasAplicadas.h"

#include <QDateTime>
#include <QString>

#include <functional>

class TDM1;
namespace db { class Database; }

// What the books hold of the rows of `lista` (its mode, the SHA-256 of its file and its rows),
// read at once for all of them: the payments booked before, in any network mode, by their
// identity (IdentidadDePago) or, as earlier versions recorded them, by the file's SHA-256 and
// line; the payments equal in owner, date and amount to one booked from another file or to what
// the owner's current accounts collected that day; and where the file's bytes were applied.
// Throws FallaDePlanilla when that cannot be read. `antesDeCadaLectura` runs before each read of
// the books and before they are matched with the list: a large list reads them for seconds, and
// its window is drawn meanwhile.
LineasYaAplicadas LeerLineasAplicadas(TDM1 &dm, const ListaDeCobranza &lista,
                                      const std::function<void()> &antesDeCadaLectura = [] {});

// Lists the rows of `lista` the books may hold already as such, unchecked, with where they were
// booked; the notice that tells the clerk of them, empty when there are none.
QString MarcarYaEnLosLibros(ListaDeCobranza &lista, const LineasYaAplicadas &aplicadas);

// The rows the clerk checked after being asked whether they are new payments (`confirmada`)
// are booked as such: a repeated one under the record of its own free occurrence, a like one as
// it is. A row booked from this very file stays booked, under the occurrence this file booked it
// with.
void TomarConfirmadas(ListaDeCobranza &lista, LineasYaAplicadas &aplicadas);

// Records the rows of `lista` on `lineas` as booked for `clase` at `cuando`, inside the caller's
// transaction. False, with `error` filled, when one was booked already (KeyViolation: another
// program booked it meanwhile) or the table refuses the write.
bool RegistrarLineas(db::Database &base, const ListaDeCobranza &lista, ClaseAplicada clase, const QList<int> &lineas,
                     const QDateTime &cuando, db::Error *error);

// Writes every row of `plan` with the tables' numbering and rounding rules (EscrituraDeAplicacion.h)
// and records its payments and commissions as booked, as one operation; the data module's ledger,
// current accounts and balances then show it. What the books hold is read again inside the
// operation when any program wrote since the reading the plan was worked out on
// (PlanDeAplicacion::libros): a payment of the plan booked meanwhile, or found equal to one booked
// meanwhile without the clerk's word, refuses it all. Throws FallaDePlanilla, with nothing written and
// the message saying so, then, and when a row is refused, a balance row is no longer as it was
// read (another program posted to it), or the operation cannot begin or end. `dibujar` runs
// inside the operation before each read of the books, as LeerLineasAplicadas runs it, and between
// batches of the rows written: a long list's window is drawn while it is booked.
void AsentarAplicacion(TDM1 &dm, const PlanDeAplicacion &plan, const ListaDeCobranza &lista,
                       const std::function<void()> &dibujar = [] {});
