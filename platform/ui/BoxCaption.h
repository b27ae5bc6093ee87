#pragma once

#include <QString>

class QWidget;

namespace ui {

// The caption the user sees beside `box`: the label whose buddy it is, else the label of its row
// in a form layout, the nearest label before it in its row of a grid or a line of controls, or,
// in a grid, the nearest label above it in its column. The label's text without its mnemonic mark
// and its closing colon ("Período (días)"); empty when the box has none.
QString captionOf(const QWidget &box);

// `message` told of a box captioned `caption`: "Período (días): '1,5' no es un número entero...";
// `message` alone when there is no caption or its lead already names the box ("Falta el importe: …").
QString withCaption(const QString &caption, const QString &message);

} // namespace ui
