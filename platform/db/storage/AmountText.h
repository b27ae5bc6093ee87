#pragma once

#include <QString>

namespace db {

// How a typed text reads as an amount written as the program writes amounts: "," between groups
// of three digits, "." before the decimals ("1,500.50", "1500.5", "-3").
enum class AmountReading {
    Amount,       // such an amount (an empty text too: it counts as 0)
    DecimalComma, // "1500,50", "0,500": no "." and a last "," followed by one or two digits, or a
                  // "0" before the ","; a group of thousands never follows a lone 0
    NotAnAmount,  // anything else: a letter inside ("2o000"), misplaced separators, an exponent
};

AmountReading readAmountText(const QString &text);

// A number as the program writes it: fifteen significant digits, never in exponent form
// ("0.000015", not "1.5e-05"), so that it reads back as it was written.
QString numberText(double number);

// The value of a text that reads as an Amount (0 for an empty one); 0 for any other.
double amountOfText(const QString &text);

// What the user is told of a text that reads as a DecimalComma, naming it and the amount it
// would be with the point: "'1500,50': el separador decimal es el punto (1500.50)."
QString decimalCommaMessage(const QString &text);

// What the user is told of a text that is no number at all: "'2o000' no es un valor numérico válido."
QString notANumberMessage(const QString &text);

// What the user is told of a number `shown` with more decimals than the `decimals` it may have:
// "'12.5' no es un número entero." (none), "'12.345': un importe lleva como máximo 2 decimales."
// (an amount's two), "'0.1234567': el valor lleva como máximo 6 decimales." (another count).
QString decimalsRefusal(const QString &shown, int decimals);

// What the user is told of a value below zero where none means anything: "'-5': el valor no puede
// ser negativo."
QString negativeValueMessage(const QString &shown);

// Why a text typed for a number of at most `decimals` decimals (any number of them when negative)
// cannot be taken, naming the text; empty when it can. Every digit after the point is a decimal,
// zeros too: "150.000" and "12.500" have three, and a field of two decimals refuses them rather
// than take a thousand times less than a point between thousands meant. With `decimals` 0 the
// number must be written whole, without a point ("5." is refused) nor a decimal comma ("1,5" is
// told as no whole number); with 2 it is told as an amount, with another count as a value.
QString amountTextRefusal(const QString &text, int decimals);

} // namespace db
