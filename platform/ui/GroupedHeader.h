#pragma once

#include "platform/ui/DBGridColumn.h"

#include <QHeaderView>
#include <QList>

namespace ui {

// A grid's column header that can carry a caption over several columns: with groups it is two
// captions high, a group's caption across the upper half of its columns and theirs below it;
// columns outside any group keep one caption over the whole height.
class GroupedHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit GroupedHeader(QWidget *parent = nullptr);

    void setGroups(const QList<DBGridGroup> &groups);
    const QList<DBGridGroup> &groups() const { return groups_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    bool isGrouped(int logicalIndex) const;
    // Where the group's caption goes in the header's viewport; empty when none of its columns shows.
    QRect captionRect(const DBGridGroup &group) const;

    QList<DBGridGroup> groups_;
};

} // namespace ui
