#pragma once

namespace db { class Table; }

// A ledger movement of a closed period stays as the closing summed it into the period's summary
// and cash statement and carried its balance into the next period. For the ledger's rules, inside
// the write that changes (`borrar` false) or deletes the movement `movimientos` stands on: refuses
// it (db::Abort) when the row as stored now is closed, naming the movement, its period and
// building and the way out; a read that fails refuses it too, saying so.
void ExigirMovimientoAbierto(db::Table &movimientos, bool borrar);
