#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

namespace db { class Table; }

// What the cheque windows do alike on the data module's tables they list.

// The table shown whole again: no filter, filter text or index.
void QuitarVista(db::Table &tabla);

// Asks `pregunta`; on Yes deletes the row `tabla` stands on, telling the user when the table
// refuses. False when the table is empty or the user answered No.
bool BorrarConfirmado(db::Table &tabla, const QString &pregunta);

// Runs `operacion`, one transaction of the sheets; when it fails (FallaDePlanilla) the reason is
// told and `tablas` are read again, as the rollback left them. True when it was done.
bool HacerOperacion(const std::function<void()> &operacion, std::initializer_list<db::Table *> tablas);

// The main window's panels of cheques due, shown again from the tables.
void RefrescarPanelesDeCheques();
