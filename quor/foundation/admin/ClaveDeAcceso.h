#pragma once

#include <QString>

// Access passwords are never stored: the security table keeps a salted PBKDF2-SHA256 hash,
// "pbkdf2-sha256$<iterations>$<salt>$<hash>" with salt and hash in Base64, so neither the
// folder's readers nor the program can get a password back.

// A new hash of `password` with a fresh random salt; an empty password gives an empty text
// (no password).
QString HashDePassword(const QString &password);

// Whether `password` is the one `hash` was made from. The comparison takes the same time
// wherever the first difference lies; an empty or unreadable hash matches nothing.
bool PasswordCorrecto(const QString &password, const QString &hash);
