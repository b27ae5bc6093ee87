#pragma once

#include "platform/ui/MessageBox.h"

namespace ui {

// Asks "¿Desea guardar los cambios?" with "&Sí", "&No" and "&Cancelar" (the default answer Sí,
// closing the box Cancelar): the one question put before a row the user typed is posted or
// dropped by anything other than its own "Aceptar" or "Cancelar".
Answer askToSaveChanges();

} // namespace ui
