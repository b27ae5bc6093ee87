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

// A text field that keeps a copy of `original`'s text field `campo` (a name, a phone): as wide as
// the original, so that a copy is never cut.
db::FieldDef CopiaDe(const char *nombre, const db::TableLayout &original, const char *campo);
