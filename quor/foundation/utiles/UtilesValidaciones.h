#pragma once

#include <QString>

// Checks of tax numbers and e-mail addresses.

// Whether the eleventh digit of the tax number (CUIT) is its check digit (modulus 11 over the
// first ten digits). Only the digits count, at most eleven; fewer than eleven is not valid.
// `digito` receives the computed check digit (10 when none can be right).
bool ValidarCUIT(const QString &cuit, int &digito);

// ValidarCUIT with its answer in a message box; a wrong check digit shows the right number.
void VerificarCUIT(const QString &cuit);

// Letters A-Z and a-z, digits, "-", "." and "_" only.
bool CaracteresEmailValidos(const QString &texto);

// A name before the first "@" and a domain of at least five characters with two or more after
// its first ".", both of valid characters.
bool ValidarEmail(const QString &email);
