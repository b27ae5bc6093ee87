#pragma once

#include <QStringList>

#include <functional>

class QComboBox;
namespace db { class Table; }

// The buildings that a window offers in a building list: the rows of `edificios`' table in code
// order, leaving out code 0 (no real building) and every building whose name begins with "@"
// (hidden on purpose). Returns the names to show and refills ListaEdificios with the codes, as
// text, at the same positions. Reads through a cursor of its own, so `edificios` keeps its
// position, filter and index. A read of the table that fails is told to the user
// (RecorrerFilasOAvisar) and the list holds only the buildings read before it.
QStringList EdificiosOfrecidos(db::Table &edificios);

// Adds the buildings offered to `combo`, after the items it holds already (a "Todos" put first),
// each with its code as the item's data, and refills ListaEdificios as EdificiosOfrecidos does.
// Buildings that could not be read are read again by themselves once they can
// (LlenarYVolverALeer): the combo's buildings and ListaEdificios are refilled together, the
// building chosen stays chosen and, when none was, the first one is chosen if `elegirElPrimero`.
// The combo's signals are held meanwhile; `alReleer` is called afterwards, told whether the choice
// changed, so that the window takes the new codes and follows the new choice.
void OfrecerEdificios(QComboBox &combo, db::Table &edificios, std::function<void(bool otroElegido)> alReleer = {},
                      bool elegirElPrimero = true);
