#pragma once

namespace db { class Table; }

// Rules of the table object of the owners' current-account entries that keep the records of the
// networks' booked payments true with them (EntradasDePagos.h), inside the write's own
// transaction: a record names each entry a payment wrote by its owner, account, number and date.

// As an entry is posted: an entry a record names keeps what it is named by, or the post is
// refused (db::Abort) saying why; a new entry passes.
void ConservarEntradaNombrada(db::Table &entradas);

// As an entry is deleted: the record that names it stops naming it. A record that cannot be read
// or written refuses the delete (db::Abort).
void OlvidarEntradaBorrada(db::Table &entradas);
