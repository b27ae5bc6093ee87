#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QString>

class QWidget;

namespace db { class Field; }

namespace ui {

// What the user is told when a typed text does not convert to a field of kind `type`, naming the
// text ("'1x5' no es un valor numérico válido."); empty when it converts. An empty text always
// converts: it empties the field. A number typed with a decimal comma ("1500,50") is told as
// such, an amount must be written as the program writes amounts ("1,500.50"), and a whole-number
// field takes only a whole number ("'12.5' no es un número entero.") that it can hold ("'40000' es
// demasiado grande: el máximo es 32767."), and a Currency or Float field no more decimals than
// `displayFormat` (its default display when empty) shows ("'12.345': un importe lleva como máximo
// 2 decimales."; "#0" shows whole numbers only).
// Every data-aware edit and grid cell says it in these words.
QString invalidInputMessage(db::FieldType type, const QString &text, const QString &displayFormat = QString());

// As above for a text typed into `field` shown by `shownFormat` (a grid column's, or the field's
// own display format when empty), which also refuses what the field's column cannot hold
// (db::ColumnRule): an amount beyond money's range ("'1000000000': un importe va de
// -999,999,999.99 a 999,999,999.99."), more decimals than the column declares, a value below zero
// in a column that declares it means nothing ("'-3.2': el valor no puede ser negativo.").
QString invalidInputMessage(const db::Field &field, const QString &text, const QString &shownFormat = QString());

// Shows `message` in an error box.
void showInvalidInput(const QString &message);
// Shows `message` told of `box` in an error box, naming the box by its caption (captionOf) so that
// the user knows which of the window's boxes to mend.
void showInvalidInput(const QWidget &box, const QString &message);

} // namespace ui
