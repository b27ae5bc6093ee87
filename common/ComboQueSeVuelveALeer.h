#pragma once

#include <functional>

class QComboBox;
namespace db { class Database; }

// Fills the drop-down `combo` through LlenarYVolverALeer: `agregar` adds its items to the combo,
// cleared and with its signals held, and tells a read that failed (false then), which is made
// again by itself once it can. At every filling, the first as each one made again later, the item
// chosen before stays chosen when it is offered again (found by its data, or by its text when the
// items hold none); otherwise the first item is chosen, when there is one and `elegirElPrimero`,
// and none when not. Then, while the window
// shows, `alLlenarse` is told whether the choice changed, so that the window follows it; a window
// put away follows nothing, and fills its list anew when it shows again.
void LlenarComboYVolverALeer(QComboBox &combo, db::Database &base, const std::function<bool()> &agregar,
                             const std::function<void(bool otraEleccion)> &alLlenarse = {}, bool elegirElPrimero = true);

// A follow-up for LlenarComboYVolverALeer on a list whose last item comes first (the latest
// period): when a filling changed the choice or left none, the last item is chosen and
// `alCambiar` follows it; a choice the filling kept stays.
std::function<void(bool otraEleccion)> ElegirElUltimo(QComboBox &combo, const std::function<void()> &alCambiar);
