#pragma once

#include <QString>

#include <functional>

namespace db {

// A stored number a field cannot give the program (db::ColumnRule::storedFits: an amount beyond
// money's range written before the rule held, by an older file or a hand edit) is read as empty,
// and the user is told once which table, row and field hold it, so that the work goes on and the
// row can be mended. The table layer shows nothing itself: the program installs who tells.
namespace StoredValueNotice {

using Teller = std::function<void(const QString &message)>;

// Installs `teller` (an empty one logs) and returns the previous one.
Teller setTeller(Teller teller);

// Tells, once per text, that `field` of table `table` holds `value` in the row named `row`
// ("EDIFICIO 1, NUMERO 3"): "La tabla Planilla guarda en GENERALES un número fuera de rango
// (1000000000000000), en la fila EDIFICIO 1, NUMERO 3: se lee como vacío."
void outOfRange(const QString &table, const QString &field, const QString &row, const QString &value);

} // namespace StoredValueNotice
} // namespace db
