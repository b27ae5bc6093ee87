#include "platform/ui/DBGridModel.h"

#include "platform/db/DataSource.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/ui/InvalidInput.h"

namespace ui {

namespace {

// Rows read at once around the one asked for: a screenful or two.
constexpr int Window = 100;

bool isNumber(db::FieldType type)
{
    return db::isNumeric(type);
}

} // namespace

DBGridModel::DBGridModel(QObject *parent) : QAbstractTableModel(parent)
{
}

void DBGridModel::setDataSource(db::DataSource *source)
{
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &db::DataSource::stateChanged, this, &DBGridModel::showAfresh);
        connect(source_, &db::DataSource::dataChanged, this, [this](db::Field *field) {
            if (!field)
                return showAfresh();
            if (current_ >= 0)
                emit dataChanged(index(current_, 0), index(current_, columnCount() - 1));
        });
    }
    beginResetModel();
    mapFields();
    endResetModel();
    showAfresh();
}

db::DataSource *DBGridModel::dataSource() const
{
    return source_;
}

db::Table *DBGridModel::table() const
{
    db::Table *t = source_ ? source_->table() : nullptr;
    return t && t->isOpen() ? t : nullptr;
}

void DBGridModel::setColumns(const QList<DBGridColumn> &columns)
{
    beginResetModel();
    columns_ = columns;
    mapFields();
    endResetModel();
    emit tableFollowed();
}

void DBGridModel::setColumnTitle(int column, const QString &title)
{
    if (column < 0 || column >= columns_.size())
        return;
    columns_[column].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void DBGridModel::setColumnFormat(int column, const QString &format)
{
    if (column < 0 || column >= columns_.size())
        return;
    columns_[column].format = format;
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void DBGridModel::setColumnReadOnly(int column, bool readOnly)
{
    if (column < 0 || column >= columns_.size())
        return;
    columns_[column].readOnly = readOnly;
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void DBGridModel::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
}

void DBGridModel::setCellStyle(CellStyle style)
{
    style_ = std::move(style);
}

// Fields are looked up once per opening: a closed table has none, and reopening may bring others.
void DBGridModel::mapFields()
{
    fieldIndexes_.clear();
    db::Table *t = table();
    open_ = t != nullptr;
    for (const DBGridColumn &column : std::as_const(columns_)) {
        int found = -1;
        for (int i = 0; t && i < t->fieldCount() && found < 0; ++i)
            if (t->field(i)->name().compare(column.field, Qt::CaseInsensitive) == 0)
                found = i;
        fieldIndexes_ << found;
    }
}

// Counts the view again and drops the rows read. Only a different number of rows resets the
// model; a row appearing for an insert is added at the end, so an editor stays open on it.
void DBGridModel::showAfresh()
{
    db::Table *t = table();
    const int counted = t ? t->recordCount() : 0;
    const bool inserting = t && t->state() == db::Table::State::Insert;
    const quint64 view = t ? t->viewGeneration() : 0;
    // While the server is away, or another session holds the table, the rows already shown stay,
    // as the table keeps them: the operation that failed said so, and they are read again once the
    // server answers or the table is free (the table resyncs). A new row being typed (one whose
    // post lost its answer among them) shows after them, and goes when it is dropped. Rows of
    // another view (another filter, range, index or master row) are not this list's: it shows
    // none then, and says that they could not be read.
    if (counted < 0 && stored_ > 0 && view == view_ && t->database()
        && (t->database()->serverAway() || t->lastError().kind == db::ErrorKind::TableHeld)) {
        // Counted inside an operation that has ended since, undone or of unknown outcome, the
        // rows may count one the operation wrote: listed, it would show as an empty row. The
        // count read outside any operation stands until the view is read again.
        if (storedInScope_ && !t->database()->inTransaction() && stored_ != storedOutside_) {
            beginResetModel();
            stored_ = storedOutside_;
            storedInScope_ = false;
            inserting_ = inserting;
            endResetModel();
        } else if (inserting && !inserting_) {
            beginInsertRows(QModelIndex(), stored_, stored_);
            inserting_ = true;
            endInsertRows();
        } else if (!inserting && inserting_) {
            beginRemoveRows(QModelIndex(), stored_, stored_);
            inserting_ = false;
            endRemoveRows();
            current_ = -1;
        }
        if (inserting)
            current_ = stored_;
        unreadable_ = true;
        emit tableFollowed();
        return;
    }
    // The rows read last of this view, outside any operation, stay at hand: should the next read
    // of them fail as the server goes away, they show as before rather than blank. Rows read
    // inside an operation may be undone with it.
    if (view != view_)
        kept_.clear();
    else if (!window_.isEmpty() && !windowInScope_)
        kept_ = {windowFirst_, window_};
    view_ = view;
    const int stored = std::max(0, counted);
    storedInScope_ = t && t->database() && t->database()->inTransaction();
    if (!storedInScope_)
        storedOutside_ = stored;
    window_.clear();
    const int before = stored_ + (inserting_ ? 1 : 0);
    const int after = stored + (inserting ? 1 : 0);
    if (after == before + 1 && inserting && !inserting_ && stored == stored_) {
        beginInsertRows(QModelIndex(), before, before);
        inserting_ = true;
        endInsertRows();
    } else if (after != before || (t != nullptr) != open_) {
        beginResetModel();
        stored_ = stored;
        inserting_ = inserting;
        mapFields();
        endResetModel();
    } else {
        stored_ = stored;
        inserting_ = inserting;
        if (after > 0)
            emit dataChanged(index(0, 0), index(after - 1, columnCount() - 1));
    }
    const int recNo = t && !inserting ? t->recNo() : -1;
    current_ = inserting ? stored_ : recNo > 0 ? recNo - 1 : -1;
    unreadable_ = counted < 0;
    emit tableFollowed();
    if (unreadable_)
        emit rowsUnreadable(t->lastError().message);
}

int DBGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : stored_ + (inserting_ ? 1 : 0);
}

int DBGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

// The table's own row is read from its fields (the buffer while editing), unless the table is
// being walked with its controls disabled: then its fields belong to some other row.
bool DBGridModel::isTablesRow(int row) const
{
    const db::Table *t = table();
    return t && row == current_ && !t->controlsDisabled();
}

QVariant DBGridModel::valueAt(int row, int fieldIndex) const
{
    db::Table *t = table();
    if (!t || fieldIndex < 0 || row < 0 || row >= rowCount())
        return {};
    if (isTablesRow(row))
        return t->field(fieldIndex)->value();
    if (row >= stored_)
        return {};
    if (row < windowFirst_ || row >= windowFirst_ + window_.size()) {
        windowFirst_ = std::max(0, row - Window / 2);
        window_ = t->rows(windowFirst_ + 1, Window);
        windowInScope_ = t->database() && t->database()->inTransaction();
        const bool unreachable = window_.isEmpty() && t->database()
            && (t->database()->serverAway() || t->lastError().kind == db::ErrorKind::TableHeld);
        if (unreachable && row >= kept_.first && row < kept_.first + kept_.rows.size()) {
            windowFirst_ = kept_.first;
            window_ = kept_.rows;
            windowInScope_ = false;
        }
    }
    return window_.value(row - windowFirst_).value(fieldIndex);
}

QVariant DBGridModel::fieldValue(int row, const QString &fieldName) const
{
    db::Table *t = table();
    for (int i = 0; t && i < t->fieldCount(); ++i)
        if (t->field(i)->name().compare(fieldName, Qt::CaseInsensitive) == 0)
            return valueAt(row, i);
    return {};
}

const db::Field *DBGridModel::fieldOf(int column) const
{
    const db::Table *t = table();
    const int i = fieldIndexes_.value(column, -1);
    return t && i >= 0 ? t->field(i) : nullptr;
}

QString DBGridModel::shownFormat(int column) const
{
    const QString &format = columns_[column].format;
    const db::Field *f = fieldOf(column);
    return format.isEmpty() && f ? f->displayFormat() : format;
}

// Logical fields read "Si"/"No" in a grid; everything else as the field shows its own value,
// through the column's format when it has one.
QString DBGridModel::displayText(int row, int column) const
{
    const db::Field *f = fieldOf(column);
    if (!f)
        return {};
    const QVariant value = valueAt(row, fieldIndexes_[column]);
    if (f->type() == db::FieldType::Boolean && !value.isNull())
        return value.toBool() ? QStringLiteral("Si") : QStringLiteral("No");
    return db::FieldFormat::display(f->type(), value, shownFormat(column));
}

QString DBGridModel::cellText(int row, int column) const
{
    const QVariant styled = style_ ? style_(row, column, Qt::DisplayRole) : QVariant();
    return styled.isValid() ? styled.toString() : displayText(row, column);
}

QVariant DBGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= columns_.size())
        return {};
    if (style_) {
        const QVariant styled = style_(index.row(), index.column(), role);
        if (styled.isValid())
            return styled;
    }
    switch (role) {
    case Qt::DisplayRole:
        return displayText(index.row(), index.column());
    case Qt::EditRole: {
        const db::Field *f = fieldOf(index.column());
        return f ? db::FieldFormat::text(f->type(), valueAt(index.row(), fieldIndexes_[index.column()])) : QString();
    }
    case Qt::TextAlignmentRole: {
        if (columns_[index.column()].alignment)
            return int(columns_[index.column()].alignment);
        const db::Field *f = fieldOf(index.column());
        return f && isNumber(f->type()) ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant DBGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_.size())
        return columns_[section].title;
    return {};
}

Qt::ItemFlags DBGridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const db::Field *field = index.isValid() ? fieldOf(index.column()) : nullptr;
    if (!readOnly_ && field && field->kind() == db::Field::Kind::Data && !columns_[index.column()].readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

bool DBGridModel::writeText(const QModelIndex &index, const QString &typed, QString *error)
{
    db::Table *t = table();
    if (!t || !(flags(index) & Qt::ItemIsEditable))
        return false;
    db::Field *field = t->field(fieldIndexes_[index.column()]);
    const QString text = typed.trimmed();
    if (const QString refusal = invalidInputMessage(*field, text, shownFormat(index.column())); !refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    const bool moved = index.row() == current_ || t->setRecNo(index.row() + 1);
    const bool editing = moved && (t->state() != db::Table::State::Browse || t->edit());
    if (!editing || !field->setValue(text)) {
        *error = t->lastError().message;
        return false;
    }
    return true;
}

bool DBGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    QString error;
    return role == Qt::EditRole && writeText(index, value.toString(), &error);
}

} // namespace ui
