#pragma once

#include <QString>

#include <functional>

namespace db { class Table; }

// Calls `porFila` on each row of the table the data module's object `comun` opens, those `filtro`
// selects in the order of `indice`, walked on a table object of its own: the shared one, which
// another window may be showing filtered or standing on a row, is neither moved nor filtered. A
// read that failed (the table held by another session, the server away) is told to the user as
// NoSePudoLeer(que, the engine's reason) and gives false, the rows already passed staying passed.
bool LeerFilasOAvisar(const db::Table &comun, const QString &que, const std::function<void(db::Table &)> &porFila,
                      const QString &filtro = QString(), const QString &indice = QString());
