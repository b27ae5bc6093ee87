#pragma once

#include <QString>

#include <functional>

class CursorPropio;
namespace db {
class Query;
class Table;
} // namespace db

// Calls `porFila` on each row of `cursor`'s view, from the row it stands on to the last, the
// cursor standing on that row. A read that failed is not the end of the rows: when the cursor
// could not be opened, or a step to the next row fails, throws FallaDePlanilla with
// NoSePudoLeer(que, the engine's reason), the rows already passed to `porFila` staying passed.
void RecorrerFilas(CursorPropio &cursor, const QString &que, const std::function<void(db::Table &)> &porFila);
// The same over the view of the table object `tabla` (one the data module shares), from its first
// row; the object is left on the row the walk reached.
void RecorrerFilas(db::Table &tabla, const QString &que, const std::function<void(db::Table &)> &porFila);

// Opens the local SQL query `consulta` (its statement and values given) and calls `porFila` on each
// of its rows, the query standing on that row. A read that failed is not the end of the rows: when
// the query cannot be opened, or a read of its further rows fails, throws FallaDePlanilla with
// NoSePudoLeer(que, the engine's reason), the rows already passed to `porFila` staying passed.
void RecorrerFilas(db::Query &consulta, const QString &que, const std::function<void(const db::Query &)> &porFila);

// As RecorrerFilas, for a window filling a list the user chooses from or reads: a read that
// failed is told to the user as an error, and gives false (the window stays, and the user may
// open it again).
bool RecorrerFilasOAvisar(CursorPropio &cursor, const QString &que, const std::function<void(db::Table &)> &porFila);
bool RecorrerFilasOAvisar(db::Table &tabla, const QString &que, const std::function<void(db::Table &)> &porFila);
