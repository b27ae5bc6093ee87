#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QVariant>

namespace db::FieldFormat {

// A field's natural value as text in the program's notation, the one FieldCodec reads back:
// "1234.5" (never an exponent), "12/03/2024", "09:05:00", "True". Empty for an empty value.
QString text(FieldType type, const QVariant &value);

// The text to show: `format` when given (for numbers), money as "1,234.50", otherwise text().
QString display(FieldType type, const QVariant &value, const QString &format);

// `number` by a numeric display format as the engine reads it: an optional literal prefix and
// suffix around a pattern of '#', '0', ',' and '.' ("#0.00", "#,##0.00", "$ #0.00"). '0' forces a
// digit, '#' allows one, a ',' anywhere in the whole part asks for thousands separators. Always
// "." for decimals and "," for thousands.
QString formatNumber(double number, const QString &format);

// How many decimals a number typed for a field of `type` shown by `format` (its default display
// when empty) may have: as many as it shows, so that it never keeps a decimal it does not show. A
// Currency field shows two without a format; a Float field shown by a format with a fixed number
// of decimals ("#0.00" of an expense column, "#0" of an agreement number) shows that many, and
// without one every decimal it holds (-1: any number); other kinds any number (-1).
int typedDecimals(FieldType type, const QString &format);

} // namespace db::FieldFormat
