#pragma once

#include <QString>

class QWidget;

namespace ui {

// A small box is as narrow as its contents, which would cut its title short in the title bar:
// the width that shows `title` whole there, beside the bar's icon and buttons.
int widthForTitle(const QWidget &window, const QString &title);

} // namespace ui
