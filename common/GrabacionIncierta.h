#pragma once

#include <QString>

namespace db { class Database; }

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
