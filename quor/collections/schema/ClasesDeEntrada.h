#pragma once

#include "platform/db/storage/Error.h"

#include <QString>

namespace db { class Database; }

// What made a current-account entry, kept with it (CtaCte's `CLASE`) by the writer that makes it:
// what is already in the books is then read, never guessed from what an entry lacks (a receipt
// number) or says (its concept). A network's booking also keeps the network's mode (`RED`, the
// mode its payments are recorded in, PagosAplicados' `Red`).
enum class ClaseDeEntrada {
    Cargo = 1,          // a debit: a liquidation, an old period, the monthly interest, a particular or fixed charge, a commission charged
    ReciboDeCaja = 2,   // collected at the desk with a receipt (its number in REF): the desk's modes, the particular expenses composed there, a coupon
    CobranzaMasiva = 3, // collected in a mass collection ("Cobranza masiva"), which gives no receipt
    PagoDeRed = 4,      // written by the booking of a network's payment from its file, its own charges included
    SaldoInicial = 5,   // an account's opening ("Saldo anterior"), made in the current-account window or from a roster
    Pasaje = 6,         // credit passed from one of the owner's accounts to another
};

// The fields that keep it.
inline QString CampoClase()
{
    return QStringLiteral("CLASE");
}
inline QString CampoRed()
{
    return QStringLiteral("RED");
}

// A folder of an earlier version keeps no kind: its current accounts get the fields, and each
// entry the kind that can be known of it, in one transaction the first time the folder is opened.
// An entry a record of booked payments names (EntradasDePagos) is that network's booking; one with
// a receipt number (REF) was collected at the desk with it. Every other entry stays without: an
// earlier version's network booking, a mass collection, a credit passed between accounts and an
// opening all wrote alike entries, without receipt, whose only sign of origin was a concept text. True
// when the fields are there afterwards; false, with `error` filled, when the folder could not be
// brought up to date (then nothing of it was changed).
bool AsegurarClasesDeEntradas(db::Database &base, db::Error *error = nullptr);
