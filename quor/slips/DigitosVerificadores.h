#pragma once

#include <QString>

// Check digits of the payment networks. Each reads a text of decimal digits from the left
// (position 1 first); a character that is no digit throws ErrorConversion, except in
// DigitoVerificadorBAPRO, which counts every character as its code minus 48.

// Weights 1, then 3, 5, 7, 9, 3, 5, 7, 9, ...; the sum halved without fraction, its last digit.
int DigitoVerificador13579(const QString &digitos);
// Weights 3 on odd positions and 1 on even ones; (10 - sum mod 10) mod 10.
int DigitoVerificador31(const QString &digitos);
// As DigitoVerificador31, as a one-character text.
QString DigitoVerificadorBAPRO(const QString &digitos);
// Weights 2 on odd positions and 1 on even ones, each product replaced by its digit sum.
int DigitoVerificadorLuhn(const QString &digitos);
// Weights 1 on odd positions and 3 on even ones; the sum reduced to its digital root.
int DigitoVerificadorRaiz(const QString &digitos);
// 0 below 9 characters; else the first digit of Trunc(p * s / 12), p being characters 5-8 as a
// number and s the sum of all digits.
int DigitoVerificadorDIMA(const QString &digitos);

// The name under which the slip templates call DigitoVerificadorBAPRO.
inline QString DigitoBapro(const QString &digitos) { return DigitoVerificadorBAPRO(digitos); }
