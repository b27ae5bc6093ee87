#pragma once

#include <QtGlobal>

// Money arithmetic shared by every subsystem. Amounts are doubles, as the tables keep them;
// sums that must not drift are whole ten-thousandths in 64-bit integers.
//
// Rounding is half to even on the decimal amount the user sees, not on the binary double:
// 10.005 rounds to 10.00 although the double nearest 10.005 lies a hair above the half. The
// product is formed in extended precision; a product within a relative 1e-9 of a half (but
// never farther than a thousandth of the last kept digit, so large amounts keep rounding to
// nearest) counts as that half.
namespace Dinero {

// Rounds to `decimales` decimals (0 to 6) half to even on the decimal amount.
double RedondearDecimales(double importe, int decimales);

// 10.125 -> 10.12, 10.375 -> 10.38, 10.005 -> 10.00, -2.675 -> -2.68.
double RedondearCentavos(double importe);

// The same to four decimals.
double RedondearDiezmilesimos(double importe);

// The largest amount whose ten-thousandths the 64-bit sums hold: what the arithmetic (and the
// general reading of a number) can work with, beyond the range of the books (db::MoneyLimit).
constexpr double ImporteMaximoDeLasSumas = 922337203685477.0;

// The amount as whole ten-thousandths, rounded half to even (12.34567 -> 123457). Throws
// std::overflow_error beyond what 64 bits hold (amounts of 9.2e14 or more) and for a value that is no
// number.
qint64 ADiezmilesimos(double importe);

// Whole ten-thousandths back to an amount (123457 -> 12.3457).
double DeDiezmilesimos(qint64 diezmilesimos);

// A whole amount stays as it is; an amount with a fraction moves to the next whole number away
// from zero (10.30 -> 11, -10.30 -> -11). The fraction is judged on the amount rounded to four
// decimals, so arithmetic noise (11.000000000000002) does not add a peso.
double RedondearArriba(double importe);

} // namespace Dinero
