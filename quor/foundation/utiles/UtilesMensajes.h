#pragma once

#include <QString>

// The program's message boxes, through ui::MessageBox (tests answer them with
// ui::ScriptedAnswers). A "\r" in a text breaks the line.

// Warning "Atención", information "Información" and error "Error" boxes with one "Aceptar"
// button; each returns its modal result (1). An error without a text shows nothing: a refusal
// already told leaves a failure without one.
int MensajeAdvertencia(const QString &texto);
int MensajeInformacion(const QString &texto);
int MensajeError(const QString &texto);

// Confirmation "Confirmar" with "&Si" and "&No": 6 for Yes, 7 for No (closing the box is No).
// Every caller acts only on Yes, so Enter answers No: a question never deletes nor overwrites
// anything unless the user chose "Si".
int MensajeConfirmacion(const QString &texto);

// The hourglass (true) or the normal cursor (false) over the whole program.
void CursorEspera(bool espera);
