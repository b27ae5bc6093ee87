#pragma once

#include "platform/ui/MessageBox.h"

namespace trazel {

// The designer's message boxes, titled with the program's name.
void showError(const QString &text);
void showInformation(const QString &text);
ui::Answer askYesNo(const QString &text);
ui::Answer askYesNoCancel(const QString &text);

} // namespace trazel
