/*
 * Measures the title in the window's font made bold and adds a fixed 160 pixels: a title 200 wide
 * gives 360.
 */
#include "platform/ui/TitleWidth.h"

#include <QFontMetrics>
#include <QWidget>

namespace ui {

int widthForTitle(const QWidget &window, const QString &title)
{
    constexpr int titleBarDecorations = 160;
    QFont titleFont = window.font();
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(title) + titleBarDecorations;
}

} // namespace ui
