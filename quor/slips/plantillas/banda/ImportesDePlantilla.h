#pragma once

#include <QString>

// The money rules of the slip templates. Amounts are doubles as the tables keep them, held to
// whole ten-thousandths: every product or quotient is formed in extended precision and rounded
// once to four decimals, halves to even.

// `base` raised by `dias` days of the monthly rate `tasa` (percent, 30 days a month), worked out
// as ((dias x tasa x 10000) / 100 / 30 + 10000) x base / 10000 and rounded once. Rate 3, 15 days
// and 1000.00 give 1015.00.
double Recargo(double base, int dias, double tasa);

// `tasa` percent of `importe`, formed in extended precision and rounded once to four decimals.
double Porcentaje(double importe, double tasa);

// An amount in words as the templates print it: the words of the amount with "CVOS." after the
// cents and no currency word, upper-cased accents included ("MIL QUINCE CON CINCUENTA CVOS.").
QString LetrasDePlantilla(double importe);
