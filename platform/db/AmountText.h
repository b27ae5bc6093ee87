#pragma once

#include <QString>

namespace db {

// How a typed text reads as an amount written as the program writes amounts: "," between groups
// of three digits, "." before the decimals ("1,500.50", "1500.5", "-3").
enum class AmountReading {
    Amount,       // such an amount (an empty text too: it counts as 0)
    DecimalComma, // "1500,50": its last "," is followed by one or two digits and it has no "."
    NotAnAmount,  // anything else: a letter inside ("2o000"), misplaced separators, an exponent
};

AmountReading readAmountText(const QString &text);

// The value of a text that reads as an Amount (0 for an empty one); 0 for any other.
double amountOfText(const QString &text);

// What the user is told of a text that reads as a DecimalComma, naming it and the amount it
// would be with the point: "'1500,50': el separador decimal es el punto (1500.50)."
QString decimalCommaMessage(const QString &text);

} // namespace db
