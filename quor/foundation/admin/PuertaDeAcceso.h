#pragma once

// The one gate of the access password, for every window it guards (the accounting commands of
// the main window, the owners' current accounts). With no password in use (`PasswordEncriptado`
// empty) it lets through at once; otherwise it asks for the password ("Seguridad",
// "Contraseña") and lets through only the right one. A wrong or empty answer, or cancelling,
// lets nothing through and shows no message.
bool PuertaDeAcceso();
