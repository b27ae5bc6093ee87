/*
 * Formats a row count for display, leaving failed counts blank.
 */
#include "platform/ui/CountText.h"

namespace ui {

QString countText(const QString &pattern, int count)
{
    return count < 0 ? QString() : pattern.arg(count);
}

} // namespace ui
