#pragma once

#include <QVariant>

namespace db {

// A value of a result in the server's text form, as the layer's storage form (FieldCodec):
// whole numbers and logicals as qint64, doubles, texts (dates, times and date-times in their
// stored forms, with milliseconds), bytes. `type` is the column's type number in the server's
// catalogue (pg_type). A window of rows converts every value it reads, so nothing is copied on
// the way but the value itself.
QVariant postgresStorageValue(unsigned type, const char *text, int length);

} // namespace db
