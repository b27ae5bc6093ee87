#pragma once

#include <QVariant>

#include <functional>

class QComboBox;
namespace db { class Database; }

// A drop-down whose window keeps each item's code beside it (`codigo(i)`, the code of item i).
// `llenar` empties and fills the list and the codes, chooses what the window chooses after a
// filling, and tells a read that failed (false then); such a list is read again by itself once it
// can (LlenarYVolverALeer). Read again, the item of the code chosen meanwhile stays chosen (the
// one `llenar` chose when none was or that code is gone), the list's signals held meanwhile; then
// `alReleer` runs, told whether the choice moved, so the window follows what it shows.
void LlenarConCodigos(QComboBox &combo, db::Database &base, const std::function<bool()> &llenar,
                      const std::function<QVariant(int)> &codigo,
                      const std::function<void(bool otroElegido)> &alReleer = {});
