#include "platform/ui/DBGrid.h"

#include "platform/db/DataSource.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/Table.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPointer>

namespace ui {

// Rows are read in windows of `Window` rows around the one asked for, and dropped whenever the
// table tells of a change.
class DBGrid::Model : public QAbstractTableModel
{
public:
    Model(db::DataSource *source, QList<Column> columns, QObject *parent)
        : QAbstractTableModel(parent), source_(source), columns_(std::move(columns))
    {
    }

    db::Table *table() const
    {
        db::Table *t = source_ ? source_->table() : nullptr;
        return t && t->isOpen() ? t : nullptr;
    }

    void reload()
    {
        beginResetModel();
        cache_.clear();
        first_ = 0;
        db::Table *t = table();
        count_ = t ? std::max(0, t->recordCount()) : 0;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : count_; }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(columns_.size()); }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columns_.size())
            return columns_[section].title;
        return {};
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::TextAlignmentRole && isNumber(index.column()))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        return text(index.row(), index.column());
    }

    QString text(int row, int column) const
    {
        db::Table *t = table();
        if (!t || row < 0 || row >= count_ || column < 0 || column >= columns_.size())
            return {};
        if (row < first_ || row >= first_ + cache_.size()) {
            first_ = std::max(0, row - Window / 2);
            cache_ = t->rows(first_ + 1, Window);
        }
        const int fieldIndex = indexOf(t, columns_[column].field);
        const QVariantList &values = cache_.value(row - first_);
        if (fieldIndex < 0 || fieldIndex >= values.size())
            return {};
        return display(t->field(fieldIndex), values[fieldIndex], columns_[column].format);
    }

private:
    static constexpr int Window = 100;

    static int indexOf(db::Table *t, const QString &name)
    {
        for (int i = 0; i < t->fieldCount(); ++i)
            if (t->field(i)->name().compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    bool isNumber(int column) const
    {
        db::Table *t = table();
        const db::Field *f = t && column < columns_.size() ? t->findField(columns_[column].field) : nullptr;
        return f && f->type() != db::FieldType::String && f->type() != db::FieldType::Memo
            && f->type() != db::FieldType::Boolean && f->type() != db::FieldType::Date;
    }

    // Logical fields read "Si"/"No" in a grid; everything else as the field shows its own value.
    static QString display(const db::Field *f, const QVariant &value, const QString &format)
    {
        if (f->type() == db::FieldType::Boolean && !value.isNull())
            return value.toBool() ? QStringLiteral("Si") : QStringLiteral("No");
        return db::FieldFormat::display(f->type(), value, format.isEmpty() ? f->displayFormat() : format);
    }

    QPointer<db::DataSource> source_;
    QList<Column> columns_;
    int count_ = 0;
    mutable int first_ = 0;
    mutable QList<QVariantList> cache_;
};

DBGrid::DBGrid(db::DataSource *source, const QList<Column> &columns, QWidget *parent)
    : QTableView(parent), model_(new Model(source, columns, this))
{
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    const int ancho = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int i = 0; i < columns.size(); ++i) {
        const int titulo = fontMetrics().horizontalAdvance(columns[i].title) + 2 * ancho;
        setColumnWidth(i, std::max(titulo, columns[i].width * ancho + 2 * ancho));
    }

    connect(source, &db::DataSource::dataChanged, this, [this](db::Field *field) {
        if (!field) {
            model_->reload();
            selectCurrent();
        }
    });
    connect(source, &db::DataSource::stateChanged, this, [this] {
        model_->reload();
        selectCurrent();
    });
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &index) {
        db::Table *t = model_->table();
        if (!t)
            return;
        if (t->recNo() != index.row() + 1)
            t->setRecNo(index.row() + 1);
        emit rowClicked();
    });
    model_->reload();
    selectCurrent();
}

void DBGrid::selectCurrent()
{
    db::Table *t = model_->table();
    const int row = t ? t->recNo() - 1 : -1;
    if (row >= 0)
        selectRow(row);
    else
        clearSelection();
}

QString DBGrid::cellText(int row, int column) const
{
    return model_->text(row, column);
}

int DBGrid::rowCountShown() const
{
    return model_->rowCount(QModelIndex());
}

} // namespace ui
