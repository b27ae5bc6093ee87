#pragma once

#include "quor/foundation/utiles/ErrorConversion.h"

#include <QString>

// Amount texts. Numbers are read and written with "." for decimals and "," for thousands
// whatever the computer's locale.

// "1,234.56" -> 1234.56, "$ 12" -> 12, "21%" -> 0.21, "" -> 0. Drops thousands separators,
// blanks, "#", "$" and "%"; a "%" anywhere divides by 100. Throws ErrorConversion for a text
// that is no amount in the program's notation ("2o000", "1,5000"), and, saying that the decimal
// separator is the point, for one written with a decimal comma ("1500,50").
double TextoAImporte(const QString &texto);

// The cents an amount shows as a printed number: rounded to four decimals, then to the cent half
// away from zero; in whole ten-thousandths (20.0002 -> 200000, -0.125 -> -1300).
qint64 DiezmilesimosMostrados(double importe);

// "#,##0.00" of the amount rounded to four decimals: 1234567.891 -> "1,234,567.89".
QString FormatearImporte(double importe);
// The same for a text read as TextoAImporte reads it; "" -> "0.00". Throws ErrorConversion.
QString FormatearImporte(const QString &texto);
// How a figure that a field cannot hold is told, the field's range beside it:
// "1,002,837,867.38, más de lo que un importe puede mostrar (de -999,999,999.99 a 999,999,999.99)".
QString ImporteQueNoCabe(double importe, double menor, double mayor);

// An amount in the program's currency format ("$ 1,234.56") with at most `precision` significant
// digits; "¡Error!" for a value that is no number.
QString ImporteMoneda(double importe, int precision);

// A text with a decimal comma ("1.234,5") as whole ten-thousandths (12345000). "" -> 0; "%"
// does not divide here. Throws ErrorConversion.
qint64 TextoComaAImporte(const QString &texto);

// Whole cents, truncated, as text padded with zeros to `ancho`: ("12.34", 10) -> "0000001234",
// ("0.29", 4) -> "0029". A text that is no number gives "0" (padded).
QString ImporteACentavos(const QString &texto, int ancho);

// The decimal separator is the "," or "." followed by exactly two characters; the other one is
// taken as thousands separator and dropped, with blanks and "$". NormalizarDecimal writes the
// decimal as "." ("1.234,56" -> "1234.56"), InvertirDecimal swaps it ("1,234.56" -> "1234,56").
// A text without such a separator keeps its separators; a lone "-" becomes empty.
QString NormalizarDecimal(const QString &texto);
QString InvertirDecimal(const QString &texto);
