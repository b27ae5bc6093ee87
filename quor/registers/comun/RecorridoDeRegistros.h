#pragma once

#include <QString>

#include <functional>

namespace db { class Table; }

// RecorrerFilas over the rows of `tabla` from its first, for the registers' operations: a read that
// fails (NoSePudoLeer `que`) throws ErrorRegistros, which their windows tell, and nothing is made
// of the rows walked before it.
void RecorrerRegistros(db::Table &tabla, const QString &que, const std::function<void(db::Table &)> &porFila);
