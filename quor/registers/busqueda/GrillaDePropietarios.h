#pragma once

class ModeloDeTabla;
class QDialog;
class QTableView;

namespace db { class Table; }

// The pickers' read-only grid of owners ("COD", "NOMBRE", "UNIDAD") on `propietarios` as it is
// filtered: a click makes the row current, a double click also closes `dialogo` with OK.
QTableView *GrillaDePropietarios(db::Table &propietarios, QDialog &dialogo, ModeloDeTabla *&modelo);
