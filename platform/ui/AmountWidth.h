#pragma once

class QLineEdit;

namespace ui {

// The width an amount box needs to show the largest amount the programs write,
// "-999,999,999.99", whole in its own font and style, frame and margins included.
int amountWidth(const QLineEdit *box);

} // namespace ui
