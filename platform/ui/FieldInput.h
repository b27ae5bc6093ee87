#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QString>

namespace ui {

// Whether `text`, as a user typed it, can be written into a field of kind `type` (an empty text
// always can: it empties the field).
bool fitsField(db::FieldType type, const QString &text);

// What the user is told when `text` does not fit a field of kind `type`: the text between single
// quotes and the kind of value expected ("'15O000' no es un valor numérico válido.").
QString badInputMessage(db::FieldType type, const QString &text);

} // namespace ui
