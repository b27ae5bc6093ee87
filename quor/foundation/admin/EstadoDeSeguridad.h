#pragma once

#include <QString>

#include <optional>

// The one row of "seguridad.db" in the data folder: the switch `ESTADO` (the enciphered word
// "ENABLED" or "DISABLED") and the access password's hash `PASSWORD`. The table is opened for each
// step and closed right after, so another computer's change is read the next time.

// True when the data folder holds the table; without it no password is ever asked and the steps
// below do nothing.
bool HaySeguridad();

// Loads the password state: `PasswordEncriptado` := the stored hash when the switch reads
// "ENABLED", else empty. Returns whether it reads "ENABLED".
bool CargarEstadoPassword();

// The stored hash (empty when none was set); nothing when the table is missing or cannot be read.
std::optional<QString> PasswordGuardado();

// Writes the switch; `guardado` receives the stored hash. Writes the hash `hash` in place of the
// stored one. Both add the row when the table has none, and show the error (Spanish) and return
// false when the table cannot be written.
bool GuardarEstadoPassword(bool habilitado, QString &guardado);
bool GuardarPassword(const QString &hash);
