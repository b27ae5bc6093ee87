#pragma once

#include <QString>

namespace db { class Database; class Table; }

// The first line of a message about a write of `queCosa` ("el comprobante") whose outcome is not
// known yet: the answer to its commit was lost and the server could not be asked since
// (db::Database::lastCommitUnknown()). "No se pudo guardar" would be false when it was stored;
// this says neither: "No se sabe todavía si se guardó el comprobante." The engine's message that
// follows says what to check before doing it again.
QString GrabacionIncierta(const QString &queCosa);

// The first line of a message about a write of `queCosa` that just failed on `base`: `noGuardado`
// ("No se pudo grabar la tarea:") when nothing was stored, GrabacionIncierta() when that is not
// known yet.
QString QueSeSabeDeLaGrabacion(const db::Database &base, const QString &queCosa, const QString &noGuardado);

// GrabacionIncierta() for a window that keeps what was typed on screen meanwhile, and says so:
// "No se sabe todavía si se guardó el comprobante.\rLo ingresado sigue en pantalla y no se guarda
// de nuevo hasta que el servidor responda: …".
QString GrabacionInciertaEnPantalla(const QString &queCosa);

// QueSeSabeDeLaGrabacion() for a write of the row `tabla` is adding or changing: when the outcome
// is not known and the row stays typed on screen, the user is told so with it.
QString QueSeSabeDeLaGrabacion(const db::Table &tabla, const QString &queCosa, const QString &noGuardado);
