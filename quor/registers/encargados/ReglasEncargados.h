#pragma once

#include <QString>

class TDM1;
namespace db { class Table; }

// The code of a task typed by a user: 100 while every code is below 100 (the scale's own tasks),
// else the last code + 1.
int CodigoNuevaTarea(db::Table &tareas);

enum class CambioDeCodigo {
    SinCambio, // the answer is the current code
    Invalido,  // not a number, or 0
    EnUso,     // another caretaker has it
    Cambiado,
};

// Gives the current caretaker of `Encargados` the code `respuesta` and carries its pay slips along,
// as one transaction. Throws ErrorRegistro when the data folder refuses the write (nothing is
// changed then).
CambioDeCodigo CambiarCodigoEncargado(TDM1 &dm, const QString &respuesta);
