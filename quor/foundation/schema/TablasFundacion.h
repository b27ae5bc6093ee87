#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QList>

// Layouts of the tables of the foundation: the agenda's reminders, the sticky notes stored per
// computer, the desktop pictures of the themes and the access password. The administrator's
// data is shared with Reclamos and lives in common/.
db::TableLayout TablaAgenda();
db::TableLayout TablaNotitas();
db::TableLayout TablaTemas();
db::TableLayout TablaSeguridad();

// Every layout above, once each.
QList<db::TableLayout> TablasFundacion();
