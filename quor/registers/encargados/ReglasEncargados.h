#pragma once

#include <QString>

class TDM1;
namespace db { class Table; }

// The code of a task typed by a user: 100 while every code is below 100 (the scale's own tasks),
// else the last code + 1.
int CodigoNuevaTarea(db::Table &tareas);

enum class CambioDeCodigo {
    SinCambio, // the answer is the current code
    Invalido,  // not a whole number its column holds, or 0
    EnUso,     // another caretaker has it
    Cambiado,
};

// What the user is told of a change to `cambio`: empty when the code is changed or stays.
QString TextoDeCambioDeCodigo(CambioDeCodigo cambio);

// What the user is told of `respuesta` as the current caretaker's new code (not a whole number
// its column holds, 0, another caretaker's); empty when it may be given or is its own.
QString RechazoDeCodigoEncargado(TDM1 &dm, const QString &respuesta);

// Gives the current caretaker of `Encargados` the code `respuesta` and carries its pay slips along,
// as one transaction. Throws ErrorRegistro when the data folder refuses the write (nothing is
// changed then).
CambioDeCodigo CambiarCodigoEncargado(TDM1 &dm, const QString &respuesta);
