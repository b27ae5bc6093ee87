#pragma once

#include "platform/ui/DBGridColumn.h"
#include "platform/ui/DBGridModel.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QTableView>

namespace db { class DataSource; class Table; }

namespace ui {

class GroupedHeader;

// The data-aware grid every window uses: the rows of a data source's table (read a window at a
// time), the columns the window declares, the table's current row as the grid's current row both
// ways (moving the grid moves the table; the table moved by code moves the grid).
//
// Editing, as the grid of the programs' platform does it: what the user types into a cell goes
// into the table's row and stays pending there (the table in edit or insert) until the row is
// left, Enter is pressed or the window posts; Esc drops the pending row, asking first when
// something was typed into it, the text in an open cell's editor included (it goes into the row
// before the question). A text that does not fit its field (a letter in an amount, an
// impossible date) and a post the table refuses (another program changed the row meanwhile) are told in a message; the grid
// stays on the row with the typed text, and nothing is posted.
class DBGrid : public QTableView
{
    Q_OBJECT
public:
    using Column = DBGridColumn;
    using CellStyle = DBGridModel::CellStyle;

    explicit DBGrid(QWidget *parent = nullptr);
    DBGrid(db::DataSource *source, const QList<Column> &columns, QWidget *parent = nullptr);
    // A grid over a table the window has no data source for: the grid keeps its own.
    DBGrid(db::Table *table, const QList<Column> &columns, QWidget *parent = nullptr);

    void setDataSource(db::DataSource *source);
    // As setDataSource(), through a data source of the grid's own.
    void setTable(db::Table *table);
    db::Table *table() const;
    void setColumns(const QList<Column> &columns);
    void setColumnTitle(int column, const QString &title);
    void setColumnFormat(int column, const QString &format);
    void setColumnReadOnly(int column, bool readOnly);
    // Captions over several columns; an empty list leaves one caption per column.
    void setGroups(const QList<DBGridGroup> &groups);
    // A read-only grid shows and moves, and never edits.
    void setReadOnly(bool readOnly);
    void setCellStyle(CellStyle style);
    DBGridModel *gridModel() const { return model_; }

    // Each column as wide as its caption and the texts of the rows it shows need, and as declared
    // where the grid has the room (a column gives up its declared width beyond what it needs before
    // another's text is cut). The window widens for what the columns need, up to the screen's
    // width, so that no amount lies beyond its edge; with no room left even so, a scroll bar
    // rather than a cut name. The grid does it by itself once its rows or their texts change, it
    // scrolls or it is resized; a column the user resized keeps the width the user gave it.
    void fitColumnsToContents();
    // The width that shows every column whole: the columns, the frame, the row header when shown
    // and room for the vertical scroll bar.
    int widthForAllColumns() const;

    // The text a cell shows, and the rows shown (for readers of what the user sees).
    QString cellText(int row, int column) const;
    int rowCountShown() const;
    // The value of any field of the table at grid row `row`.
    QVariant fieldValue(int row, const QString &fieldName) const;
    // The grid rows selected, in the order the user selected them.
    QList<int> selectedRowsInOrder() const;

    // Moves the table to grid row `row`, posting a pending row first; a refusal is told and the
    // table stays. False when it did not move.
    bool goToRow(int row);
    // Posts the pending row, if any; a refusal is told, and the row stays pending.
    bool post();

signals:
    // The user moved the table to another row (a click or the keys).
    void rowEntered();
    // The grid posted the row the user had changed (leaving it, Enter or post()).
    void rowPosted();
    // Enter was pressed in the grid or in a cell's editor, and the pending row (if any) posted.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    class RowGuard;
    class Delegate;
    friend class RowGuard;
    friend class Delegate;

    void build();
    void applyColumnWidths();
    int declaredWidth(int column) const;
    // The width the texts of `column` take in the rows in view and the next ones, up to the window
    // of rows the grid holds: Qt's own hint reads a thousand rows, each a read of the table.
    int shownTextsWidth(int column) const;
    // Widens the grid's window by `shortfall` pixels (what the columns need beyond the grid's
    // room), as far as the screen allows: a window opens, and stays, with its columns in view.
    // It never narrows it.
    void widenWindowBy(int shortfall);
    // Fits the columns once the events of the moment have run (a change comes with many signals).
    void scheduleFit();
    void followTable();
    void trackSelection(const QItemSelection &selected, const QItemSelection &deselected);
    // The answer to "may the grid's current row become `row`": an open editor is written and the
    // table moved; false when either was refused (and told).
    bool leaveRowFor(int row);
    bool commitOpenEditor();
    // Drops the table's pending row, asking first when something was typed into it; false when
    // there was none.
    bool dropPendingRow();
    static QString editorText(QWidget *editor);
    void tell(const QString &message);
    // Says that the rows could not be read and what becomes of them: none shown, or the rows read
    // before kept on screen (`rowsKept`).
    void tellRowsUnreadable(const QString &reason, bool rowsKept);

    DBGridModel *model_;
    GroupedHeader *header_;
    db::DataSource *ownSource_ = nullptr;
    QPointer<QWidget> editor_;
    QPersistentModelIndex editorIndex_;
    QList<int> selectionOrder_;
    bool following_ = false; // the grid is being moved to the table's row
    bool movingForUser_ = false; // the table is being moved to the row the user clicked or keyed
    bool refused_ = false;   // the last commit of an editor was refused: it stays open
    bool telling_ = false;   // a message is up: the editor losing focus to it is no commit
    QString toldText_;       // a refused text already told while the current event runs
    bool toldUnreadable_ = false; // the user was told that the rows could not be read
    bool fitting_ = false;        // the grid is setting its columns' widths
    bool fitPending_ = false;
    QSet<int> userSized_;         // columns the user resized
};

} // namespace ui
