/*
 * Builds a two-level tree, sources on top and their fields beneath, and turns a dragged field into
 * MIME data. fill rebuilds the whole tree; mimeData later reads the names back from the item texts
 * and joins them as source, line feed, field. DesignArea::dropEvent splits that text again, so
 * both sides must keep to the same format.
 */
#include "trazel/DataFieldList.h"

#include "trazel/DataFolder.h"
#include "trazel/DesignArea.h"

#include <QMimeData>

namespace trazel {

DataFieldList::DataFieldList(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("DataFieldList"));
    setHeaderLabel(QStringLiteral("Campos de datos"));
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

void DataFieldList::fill(const report::Report &report, const DataFolder &folder)
{
    clear();
    const auto add = [this](const QString &source, const QStringList &fields) {
        auto *sourceItem = new QTreeWidgetItem(this, {source});
        // Enabled alone: a source can be expanded, but neither selected nor dragged.
        sourceItem->setFlags(Qt::ItemIsEnabled);
        for (const QString &field : fields) {
            auto *fieldItem = new QTreeWidgetItem(sourceItem, {field});
            fieldItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        }
    };
    for (const report::TableDef &table : report.tables) {
        // A table with no file set is looked up in the folder under its own name.
        QStringList fields = folder.fields(table.file.isEmpty() ? table.name : table.file);
        for (const report::LookupField &lookup : table.lookups)
            fields << lookup.name;
        add(table.name, fields);
    }
    if (const QStringList columns = folder.queryFields(report.query); !columns.isEmpty())
        add(report.query.name, columns);
    expandAll();
}

QStringList DataFieldList::mimeTypes() const { return {QString::fromLatin1(DesignArea::FieldMimeType)}; }

QMimeData *DataFieldList::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    // A null result makes the view start no drag; an item without a parent is a source, not a
    // field.
    if (items.isEmpty() || !items.front()->parent())
        return nullptr;
    auto *data = new QMimeData;
    const QTreeWidgetItem *field = items.front();
    data->setData(QString::fromLatin1(DesignArea::FieldMimeType),
                  (field->parent()->text(0) + u'\n' + field->text(0)).toUtf8());
    return data;
}

} // namespace trazel
