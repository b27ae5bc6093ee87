#include "platform/ui/AmountWidth.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ui {

int amountWidth(const QLineEdit *box)
{
    // As QLineEdit sizes itself: the text, its own inner margin of 2 on each side and the margins
    // set on it, then the style's frame around them.
    constexpr int innerMargin = 2;
    const QMargins text = box->textMargins();
    const QMargins contents = box->contentsMargins();
    const int inside = box->fontMetrics().horizontalAdvance(QStringLiteral("-999,999,999.99")) + 2 * innerMargin
                       + text.left() + text.right() + contents.left() + contents.right();
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(inside, box->sizeHint().height()), box).width();
}

} // namespace ui
