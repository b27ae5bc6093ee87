/*
 * Doubles the header's height once there are groups, then paints in two passes: the sections, with
 * grouped ones squeezed into the lower half, and the captions over the space this leaves. Both
 * passes read the same group list, whose ranges are logical column indexes with both ends
 * included.
 */
#include "platform/ui/GroupedHeader.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace ui {

GroupedHeader::GroupedHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    // A header built on its own starts with both off, unlike the one QTableView makes for itself.
    setSectionsClickable(true);
    setHighlightSections(true);
}

void GroupedHeader::setGroups(const QList<DBGridGroup> &groups)
{
    groups_ = groups;
    // The size hint depends on whether there are groups, so the layout must ask for it again;
    // repainting alone would keep the old height.
    updateGeometry();
    viewport()->update();
}

QSize GroupedHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    if (!groups_.isEmpty())
        size.setHeight(size.height() * 2);
    return size;
}

bool GroupedHeader::isGrouped(int logicalIndex) const
{
    for (const DBGridGroup &group : groups_)
        if (logicalIndex >= group.first && logicalIndex <= group.last)
            return true;
    return false;
}

void GroupedHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!isGrouped(logicalIndex))
        return QHeaderView::paintSection(painter, rect, logicalIndex);
    // With a height of 25 the section starts at 12 and keeps 13, while captionRect takes the 12
    // above, so the two meet without overlapping.
    QHeaderView::paintSection(painter, rect.adjusted(0, rect.height() / 2, 0, 0), logicalIndex);
}

QRect GroupedHeader::captionRect(const DBGridGroup &group) const
{
    int left = -1, right = -1;
    // A range that reaches past the last column stops at count().
    for (int section = group.first; section <= group.last && section < count(); ++section) {
        if (isSectionHidden(section))
            continue;
        const int x = sectionViewportPosition(section);
        left = left < 0 ? x : std::min(left, x);
        right = std::max(right, x + sectionSize(section));
    }
    return left < 0 ? QRect() : QRect(left, 0, right - left, viewport()->height() / 2);
}

// The sections are painted first (grouped ones in their lower half), then each group's caption
// over the upper half of its columns, as one header section would be.
void GroupedHeader::paintEvent(QPaintEvent *event)
{
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    for (const DBGridGroup &group : std::as_const(groups_)) {
        const QRect rect = captionRect(group);
        if (rect.isEmpty())
            continue;
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = rect;
        option.section = group.first;
        option.text = group.caption;
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
}

} // namespace ui
