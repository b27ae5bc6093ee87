#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QList>

// Layouts of the tables of collections and owners' accounts: balances, current-account entries,
// receipts with their lines, demand-letter models, the lines of collection files booked by earlier
// versions, and the networks' payments booked.
db::TableLayout TablaSaldos();
db::TableLayout TablaCtaCte();
db::TableLayout TablaRecibos();
db::TableLayout TablaRecibosD();
db::TableLayout TablaIntimaciones();
db::TableLayout TablaCobranzasAplicadas();
db::TableLayout TablaPagosAplicados();
db::TableLayout TablaEntradasDePagos();

// Every layout above, once each.
QList<db::TableLayout> TablasCobranzas();
