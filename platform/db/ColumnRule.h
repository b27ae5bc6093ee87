#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QString>

namespace db {

// What a numeric column can hold, taken from its layout: a whole-number kind holds whole numbers
// of its width; a Float or Currency column an amount of the books (money's range, up to
// 999,999,999.99 either way), or, when its declared display shows whole numbers ("#0": a code, an
// agreement number), a whole number a double keeps exactly; no more decimals than a display the
// layout declares shows; no value below zero where the layout says it means nothing. Every write into a field
// passes this rule (a typed box, a grid cell, an import, a routine), so no writer stores what
// another would refuse.
namespace ColumnRule {

// The largest amount the books keep, either way.
constexpr double MoneyLimit = 999999999.99;

// Why number `value` cannot be kept in `column`; empty when it can (or when the column holds no
// number). `shown` is how the message names the value (the text typed; the value as the program
// writes numbers when empty).
QString refusal(const FieldDef &column, double value, const QString &shown = QString());

// What the user is told of an amount `shown` outside `lowest`..`highest`: "'1000000000': un importe
// va de -999,999,999.99 a 999,999,999.99."
QString amountRangeMessage(const QString &shown, double lowest, double highest);

// Whether a stored number of `column` is one the program can work with: finite, and for a Float
// or Currency column within the range above. A value written before the rule held (an older file,
// a hand edit) may be neither.
bool storedFits(const FieldDef &column, double value);

} // namespace ColumnRule
} // namespace db
