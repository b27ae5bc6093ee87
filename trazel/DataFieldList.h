#pragma once

#include "platform/report/model/Report.h"

#include <QTreeWidget>

namespace trazel {

class DataFolder;

// The data-field list: the template's tables with their fields (and look-up fields), in the
// tables' order, then its query with its columns; a field dragged onto a band becomes a data
// field of that table or query there.
class DataFieldList : public QTreeWidget
{
    Q_OBJECT
public:
    explicit DataFieldList(QWidget *parent = nullptr);

    void fill(const report::Report &report, const DataFolder &folder);

    // What a drag of a field carries: its table and its name.
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;
    QStringList mimeTypes() const override;
};

} // namespace trazel
