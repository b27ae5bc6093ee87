#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QList>

// Layouts of the registers' own tables: the occupant of each unit for the tax agency, the label
// sheet, the caretakers with their tasks, pay concepts and pay slips, the lawsuits and the
// council. Buildings and owners are shared with Reclamos and live in common/.
db::TableLayout TablaOcupantes();
db::TableLayout TablaEtiquetas();
db::TableLayout TablaEncargados();
db::TableLayout TablaTareas();
db::TableLayout TablaSueldos();
db::TableLayout TablaSueldosD();
db::TableLayout TablaConceptos();
db::TableLayout TablaJuicios();
db::TableLayout TablaConsejo();

// Every layout above, once each.
QList<db::TableLayout> TablasRegistros();
