#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QList>

// Layouts of the tables that Quor and Reclamos both open: the administrator's data, the
// buildings, the owners (one row per unit) and the suppliers. Reclamos declares narrower text
// widths for some fields and cuts what it writes to them; the files keep these widths.
db::TableLayout TablaAdmin();
db::TableLayout TablaEdificio();
db::TableLayout TablaPropieta();
db::TableLayout TablaProveedo();

// Every layout above, once each.
QList<db::TableLayout> TablasComunes();
