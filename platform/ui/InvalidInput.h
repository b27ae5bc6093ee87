#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QString>

namespace ui {

// What the user is told when a typed text does not convert to a field of kind `type`, naming the
// text ("'1x5' no es un valor numérico válido."); empty when it converts. An empty text always
// converts: it empties the field. A number typed with a decimal comma ("1500,50") is told as
// such, an amount must be written as the program writes amounts ("1,500.50"), and a whole-number
// field takes only a whole number ("'12.5' no es un número entero.") that it can hold ("'40000' es
// demasiado grande: el máximo es 32767."), a Currency field no more decimals than `displayFormat`
// (its default display when empty) shows ("'12.345': un importe lleva como máximo 2 decimales.").
// Every data-aware edit and grid cell says it in these words.
QString invalidInputMessage(db::FieldType type, const QString &text, const QString &displayFormat = QString());

// Shows `message` in an error box.
void showInvalidInput(const QString &message);

} // namespace ui
