#pragma once

#include <QStringList>

namespace db { class Table; }

// The buildings that a window offers in a building list: the rows of `edificios`' table in code
// order, leaving out code 0 (no real building) and every building whose name begins with "@"
// (hidden on purpose). Returns the names to show and refills ListaEdificios with the codes, as
// text, at the same positions. Reads through a cursor of its own, so `edificios` keeps its
// position, filter and index. A read of the table that fails is told to the user
// (RecorrerFilasOAvisar) and the list holds only the buildings read before it.
QStringList EdificiosOfrecidos(db::Table &edificios);
