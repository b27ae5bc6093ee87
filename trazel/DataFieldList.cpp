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
    for (const report::TableDef &table : report.tables) {
        auto *tableItem = new QTreeWidgetItem(this, {table.name});
        tableItem->setFlags(Qt::ItemIsEnabled);
        QStringList fields = folder.fields(table.file.isEmpty() ? table.name : table.file);
        for (const report::LookupField &lookup : table.lookups)
            fields << lookup.name;
        for (const QString &field : fields) {
            auto *fieldItem = new QTreeWidgetItem(tableItem, {field});
            fieldItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        }
    }
    expandAll();
}

QStringList DataFieldList::mimeTypes() const { return {QString::fromLatin1(DesignArea::FieldMimeType)}; }

QMimeData *DataFieldList::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    if (items.isEmpty() || !items.front()->parent())
        return nullptr;
    auto *data = new QMimeData;
    const QTreeWidgetItem *field = items.front();
    data->setData(QString::fromLatin1(DesignArea::FieldMimeType),
                  (field->parent()->text(0) + u'\n' + field->text(0)).toUtf8());
    return data;
}

} // namespace trazel
