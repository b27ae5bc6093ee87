#pragma once

#include "platform/ui/DBGridColumn.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QVariantList>

#include <functional>

namespace db { class DataSource; class Field; class Table; }

namespace ui {

// The rows of a data source's table as a grid sees them: one grid row per row of the table's view
// (its index, range, filter and link), plus the row being inserted, shown last. Rows are read from
// the table a window at a time, never the whole table; the row the table stands on is shown from
// its fields, so what the user typed shows before it is posted.
//
// Editing writes into the table's current row and leaves it pending (the table in edit or insert);
// posting it is the grid's business. The model follows the table through its data source: a move,
// a post, a refresh or a state change shows afresh, and only a change in the number of rows
// resets the model (a reset would close an open editor and lose the grid's current cell).
class DBGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Colours, fonts and alignment of a cell by its window's own rules: any role, an invalid
    // value to leave the cell as the grid shows it.
    using CellStyle = std::function<QVariant(int row, int column, int role)>;

    explicit DBGridModel(QObject *parent = nullptr);

    void setDataSource(db::DataSource *source);
    db::DataSource *dataSource() const;
    // The table when it is open, else null.
    db::Table *table() const;

    void setColumns(const QList<DBGridColumn> &columns);
    const QList<DBGridColumn> &columns() const { return columns_; }
    void setColumnTitle(int column, const QString &title);
    void setColumnFormat(int column, const QString &format);
    void setColumnReadOnly(int column, bool readOnly);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    void setCellStyle(CellStyle style);

    // The grid row the table stands on (the last one while inserting), -1 without one.
    int currentRow() const { return current_; }
    // The value of any field of the table (shown or not) at grid row `row`.
    QVariant fieldValue(int row, const QString &fieldName) const;
    // The text a cell shows.
    QString cellText(int row, int column) const;
    // Rows held in memory now: never more than one window, whatever the table's size.
    int rowsHeld() const { return int(window_.size()); }
    // The last read of the table's rows failed.
    bool unreadable() const { return unreadable_; }

    // Writes what the user typed into the cell's field on the table's current row (moving the
    // table there and into edit first). False, with `*error` in Spanish and nothing written, when
    // the text does not fit the field or the table refuses.
    bool writeText(const QModelIndex &index, const QString &text, QString *error);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    // The table moved, or its rows were shown afresh: the grid's current row should follow.
    void tableFollowed();
    // The table's rows could not be read (the server is away, the file cannot be read): the grid
    // shows none. Emitted at each failed read but those of the view shown, whose rows stay while
    // the server is away; `reason` is the table's message.
    void rowsUnreadable(const QString &reason);

private:
    void showAfresh();
    void mapFields();
    bool isTablesRow(int row) const;
    QVariant valueAt(int row, int fieldIndex) const;
    const db::Field *fieldOf(int column) const;
    QString displayText(int row, int column) const;
    // The display format of a column: its own, else its field's.
    QString shownFormat(int column) const;

    QPointer<db::DataSource> source_;
    QList<DBGridColumn> columns_;
    QList<int> fieldIndexes_; // of each column in the table's fields, -1 when missing
    CellStyle style_;
    bool readOnly_ = false;
    bool open_ = false;       // the fields were mapped on an open table
    int stored_ = 0;          // rows of the view
    bool storedInScope_ = false; // stored_ was counted inside an operation's scope
    int storedOutside_ = 0;   // rows of the view when last counted outside any scope
    bool inserting_ = false;  // one more row, the one being inserted
    int current_ = -1;
    bool unreadable_ = false; // the last count of the view failed
    quint64 view_ = 0;        // the table's view generation the rows shown belong to
    mutable int windowFirst_ = 0;
    mutable QList<QVariantList> window_;
    mutable bool windowInScope_ = false; // window_ was read inside an operation's scope
    struct KeptRows {
        int first = 0;
        QList<QVariantList> rows;
        void clear() { rows.clear(); }
    };
    KeptRows kept_; // the last rows read of the view outside any scope (see showAfresh)
};

} // namespace ui
