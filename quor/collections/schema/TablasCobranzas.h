#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QList>

// Layouts of the tables of collections and owners' accounts: balances, current-account entries,
// receipts with their lines, and demand-letter models.
db::TableLayout TablaSaldos();
db::TableLayout TablaCtaCte();
db::TableLayout TablaRecibos();
db::TableLayout TablaRecibosD();
db::TableLayout TablaIntimaciones();

// Every layout above, once each.
QList<db::TableLayout> TablasCobranzas();
