#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QVariant>

namespace db {

// How a field's value is kept in the database, one form per kind, so that every part of the layer
// (cursor, filters, local SQL, maintenance) binds and compares values the same way:
//
//   SmallInt, Integer, AutoInc   whole number (qint64)
//   Float, Currency              double
//   String, Memo, FormattedMemo  text
//   Date                         text "yyyy-MM-dd"               (sorts and compares as a date)
//   Time                         text "HH:mm:ss.zzz"
//   DateTime                     text "yyyy-MM-dd HH:mm:ss.zzz"
//   Boolean                      whole number 0 or 1
//   Graphic, Blob                bytes
//
// An empty field is SQL NULL (a null QVariant) whatever its kind; an empty text is stored as
// NULL too, as the engine keeps no difference between a blank and a missing text.
namespace FieldCodec {

// The storage form of `value` for a field of kind `type`, or a null QVariant when `value` is empty.
// `value` may be given in the natural Qt type of the kind (int, double, QString, QDate, QTime,
// QDateTime, bool, QByteArray) or as text in the program's own notation: numbers as amounts are
// written (AmountText: "." for decimals, "," only between groups of thousands, no exponent, no
// "+", no decimal comma; no decimals but zeros for a whole-number kind), dates "dd/mm/yyyy",
// times "hh:mm[:ss]", logicals "True"/"False". Sets `*ok` to false (and returns null) when the
// value does not fit the kind.
QVariant toStorage(FieldType type, const QVariant &value, bool *ok = nullptr);

// The storage form of a value given in its natural Qt type, whatever field it is for: a QDate,
// QTime or QDateTime in its text form, a bool as 0 or 1; anything else as it is. Statements bind
// every value through this.
QVariant storageOf(const QVariant &value);
// Whether storageOf() gives `value` back as it is: a statement binds such values without a copy.
bool inStorageForm(const QVariant &value);

// The natural Qt value of a stored value: qint64 for whole numbers, double, QString, QDate,
// QTime, QDateTime, bool or QByteArray; null stays null.
QVariant fromStorage(FieldType type, const QVariant &stored);

// The SQL type used for a kind when a table is created.
QString sqlType(const FieldDef &field);

} // namespace FieldCodec
} // namespace db
