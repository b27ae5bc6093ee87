#pragma once

#include <QString>

// An amount as the template elements print it: "," for thousands, "." for decimals and two
// decimals, after rounding to `digitos` significant digits, so that a float rounding difference
// (0.1199999) and a million (1234567.891 -> "1,234,567.90") print as the user reads them.
QString NumeroDePlantilla(double importe, int digitos = 8);
