#pragma once

class QDialog;

namespace db { class Table; }
namespace ui { class DBGrid; }

// The pickers' read-only grid of owners ("COD", "NOMBRE", "UNIDAD") on `propietarios` as it is
// filtered: a click makes the row current, a double click also closes `dialogo` with OK.
ui::DBGrid *GrillaDePropietarios(db::Table &propietarios, QDialog &dialogo);
