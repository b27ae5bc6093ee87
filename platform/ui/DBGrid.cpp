#include "platform/ui/DBGrid.h"

#include "platform/ui/BoxCaption.h"
#include "platform/ui/ColumnFit.h"
#include "platform/db/DataSource.h"
#include "platform/db/storage/Database.h"
#include "platform/db/Table.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/GroupedHeader.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SaveChangesQuestion.h"
#include "platform/ui/UnreadRowsNotice.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QScreen>
#include <QTimer>

namespace ui {

// The grid's current row changes only when the grid may leave the row it is on: the user's moves
// and the view's own go through here, so a refused post or a refused text keeps the grid put.
class DBGrid::RowGuard : public QItemSelectionModel
{
public:
    RowGuard(DBGrid *grid, QAbstractItemModel *model) : QItemSelectionModel(model, grid), grid_(grid) {}

    void setCurrentIndex(const QModelIndex &index, QItemSelectionModel::SelectionFlags command) override
    {
        if (!currentIndex().isValid() || index.row() != currentIndex().row()) {
            if (!grid_->leaveRowFor(index.isValid() ? index.row() : -1))
                return;
            // Leaving may have posted a row and shown the table afresh, with other rows.
            if (index.row() >= model()->rowCount())
                return;
        }
        QItemSelectionModel::setCurrentIndex(index, command);
    }

private:
    DBGrid *grid_;
};

// Knows the cell editor that is open, so the grid can write it before the row is left.
class DBGrid::Delegate : public QStyledItemDelegate
{
public:
    explicit Delegate(DBGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        grid_->editor_ = editor;
        grid_->editorIndex_ = index;
        // What is typed has not reached the row yet: the table reads its rows again only after.
        if (db::Table *t = grid_->table())
            t->noteTyping(editor, true);
        return editor;
    }

    void destroyEditor(QWidget *editor, const QModelIndex &index) const override
    {
        if (grid_->editor_ == editor)
            grid_->editor_ = nullptr;
        if (db::Table *t = grid_->table())
            t->noteTyping(editor, false);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    DBGrid *grid_;
};

DBGrid::DBGrid(QWidget *parent) : QTableView(parent), model_(new DBGridModel(this)), header_(new GroupedHeader(this))
{
    build();
}

DBGrid::DBGrid(db::DataSource *source, const QList<Column> &columns, QWidget *parent) : DBGrid(parent)
{
    setColumns(columns);
    setDataSource(source);
}

DBGrid::DBGrid(db::Table *table, const QList<Column> &columns, QWidget *parent) : DBGrid(parent)
{
    setColumns(columns);
    setTable(table);
}

void DBGrid::build()
{
    setHorizontalHeader(header_);
    setModel(model_);
    QItemSelectionModel *plain = selectionModel();
    setSelectionModel(new RowGuard(this, model_));
    delete plain;
    setItemDelegate(new Delegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    header_->setStretchLastSection(true);
    // Scrolled by the column, a last column wider than the view could not be scrolled along: its
    // text stayed cut at the edge, with no scroll bar to reach the rest.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setReadOnly(true);
    connect(model_, &DBGridModel::tableFollowed, this, &DBGrid::followTable);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { selectionOrder_.clear(); });
    // Said once while the rows stay unreadable, by a grid the user sees: while its window opens, in
    // the opening's one box; otherwise after the table's signal has run its course, in one box with
    // what the other lists could not read (UnreadRowsNotice).
    connect(model_, &DBGridModel::rowsUnreadable, this, [this](const QString &reason) {
        if (!toldUnreadable_ && isVisible())
            tellRowsUnreadable(reason, false);
    });
    connect(model_, &DBGridModel::tableFollowed, this, [this] { toldUnreadable_ = toldUnreadable_ && model_->unreadable(); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &DBGrid::trackSelection);
    // The columns follow the texts they show.
    connect(model_, &QAbstractItemModel::modelReset, this, &DBGrid::scheduleFit);
    connect(model_, &QAbstractItemModel::layoutChanged, this, &DBGrid::scheduleFit);
    connect(model_, &QAbstractItemModel::dataChanged, this, &DBGrid::scheduleFit);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &DBGrid::scheduleFit);
    connect(model_, &QAbstractItemModel::headerDataChanged, this, &DBGrid::scheduleFit);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &DBGrid::scheduleFit);
    // A column the user drags to another width keeps it.
    connect(header_, &QHeaderView::sectionResized, this, [this](int column) {
        if (!fitting_ && header_->underMouse() && QGuiApplication::mouseButtons() != Qt::NoButton)
            userSized_.insert(column);
    });
}

void DBGrid::setDataSource(db::DataSource *source)
{
    if (model_->dataSource())
        disconnect(model_->dataSource(), &db::DataSource::rereadFailed, this, nullptr);
    model_->setDataSource(source);
    // Rows that could not be read again and stay on screen (the server away): the list says that
    // they may be stale. A list left with no rows has said so already (rowsUnreadable).
    if (source)
        connect(source, &db::DataSource::rereadFailed, this, [this](const db::Error &error) {
            if (!toldUnreadable_ && isVisible() && model_->unreadable() && model_->rowCount() > 0)
                tellRowsUnreadable(error.message, true);
        });
}

void DBGrid::setTable(db::Table *table)
{
    if (!ownSource_)
        ownSource_ = new db::DataSource(this);
    ownSource_->setTable(table);
    setDataSource(ownSource_);
}

db::Table *DBGrid::table() const
{
    return model_->table();
}

void DBGrid::setColumns(const QList<Column> &columns)
{
    model_->setColumns(columns);
    applyColumnWidths();
}

int DBGrid::declaredWidth(int column) const
{
    const QFontMetrics metrics = fontMetrics();
    const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
    const Column &c = model_->columns().at(column);
    const int title = metrics.horizontalAdvance(c.title) + 2 * digit;
    return std::max(title, c.width > 0 ? (c.width + 2) * digit : header_->defaultSectionSize());
}

int DBGrid::shownTextsWidth(int column) const
{
    const int rows = model_->rowCount();
    if (rows == 0)
        return 0;
    // The rows in view and those a short scroll brings: no more than the window of rows the grid
    // holds, so that measuring reads nothing the grid would not read to show them.
    constexpr int kRowsMeasured = 100;
    const int first = std::max(0, rowAt(0));
    const int last = std::min(rows - 1, std::max(rowAt(viewport()->height() - 1), first + kRowsMeasured - 1));
    int width = 0;
    for (int row = first; row <= last; ++row)
        width = std::max(width, sizeHintForIndex(model_->index(row, column)).width());
    // The grid line beside the cell, as Qt counts it.
    return showGrid() ? width + 1 : width;
}

void DBGrid::applyColumnWidths()
{
    fitting_ = true;
    userSized_.clear();
    for (int i = 0; i < model_->columns().size(); ++i)
        setColumnWidth(i, declaredWidth(i));
    fitting_ = false;
    scheduleFit();
}

void DBGrid::scheduleFit()
{
    if (fitPending_)
        return;
    fitPending_ = true;
    QTimer::singleShot(0, this, [this] {
        fitPending_ = false;
        fitColumnsToContents();
    });
}

void DBGrid::fitColumnsToContents()
{
    const QFontMetrics metrics = fontMetrics();
    const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
    QList<int> shown;
    QList<ColumnNeed> needs;
    int room = viewport()->width();
    for (int column = 0; column < model_->columns().size(); ++column) {
        if (isColumnHidden(column))
            continue;
        if (userSized_.contains(column)) {
            room -= columnWidth(column);
            continue;
        }
        const int title = metrics.horizontalAdvance(model_->columns().at(column).title) + 2 * digit;
        shown << column;
        // The delegate's hint leaves the text one pixel from the grid line; a little air keeps
        // it clear of the line on every style.
        const int contents = shownTextsWidth(column) + digit / 2;
        needs.push_back({std::max(title, contents), declaredWidth(column)});
    }
    int wanted = 0;
    for (const ColumnNeed &need : needs)
        wanted += need.needed;
    widenWindowBy(wanted - room);
    const QList<int> widths = fittedWidths(needs, room);
    int total = 0;
    for (const int width : widths)
        total += width;
    fitting_ = true;
    // The last column fills the room left, but is never squeezed below its text for it.
    header_->setStretchLastSection(total <= room);
    for (qsizetype i = 0; i < shown.size(); ++i)
        setColumnWidth(shown[i], widths[i]);
    fitting_ = false;
}

void DBGrid::widenWindowBy(int shortfall)
{
    QWidget *w = window();
    // Only a window of the programs' own, shown and not maximised: a window the grid merely sits
    // in (a preview, a main window) keeps the size its program gave it.
    if (shortfall <= 0 || !isVisible() || !qobject_cast<const FormBase *>(w) || w->isMaximized() || w->isFullScreen()
        || !w->screen())
        return;
    // The frame the window manager adds stays on the screen too (FormBase keeps the window there).
    const int frame = std::max(0, w->frameGeometry().width() - w->width());
    const int width = std::min(w->width() + shortfall, w->screen()->availableGeometry().width() - frame);
    if (width > w->width())
        w->resize(width, w->height());
}

void DBGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    scheduleFit();
}

int DBGrid::widthForAllColumns() const
{
    int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (!verticalHeader()->isHidden())
        width += verticalHeader()->sizeHint().width();
    for (int column = 0; column < model_->columnCount(); ++column)
        if (!isColumnHidden(column))
            width += columnWidth(column);
    return width;
}

void DBGrid::setColumnTitle(int column, const QString &title)
{
    model_->setColumnTitle(column, title);
}

void DBGrid::setColumnFormat(int column, const QString &format)
{
    model_->setColumnFormat(column, format);
}

void DBGrid::setColumnReadOnly(int column, bool readOnly)
{
    model_->setColumnReadOnly(column, readOnly);
}

void DBGrid::setGroups(const QList<DBGridGroup> &groups)
{
    header_->setGroups(groups);
}

void DBGrid::setReadOnly(bool readOnly)
{
    model_->setReadOnly(readOnly);
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed);
}

void DBGrid::setCellStyle(CellStyle style)
{
    model_->setCellStyle(std::move(style));
    viewport()->update();
}

QString DBGrid::cellText(int row, int column) const
{
    return model_->cellText(row, column);
}

int DBGrid::rowCountShown() const
{
    return model_->rowCount();
}

QVariant DBGrid::fieldValue(int row, const QString &fieldName) const
{
    return model_->fieldValue(row, fieldName);
}

QList<int> DBGrid::selectedRowsInOrder() const
{
    return selectionOrder_;
}

void DBGrid::trackSelection(const QItemSelection &selected, const QItemSelection &deselected)
{
    for (const QItemSelectionRange &range : deselected)
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (!selectionModel()->isRowSelected(row, QModelIndex()))
                selectionOrder_.removeAll(row);
    for (const QItemSelectionRange &range : selected)
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (!selectionOrder_.contains(row))
                selectionOrder_ << row;
}

// The grid's current row becomes the table's; an editor left on another row is closed unwritten,
// its row having been left by the program.
void DBGrid::followTable()
{
    const int row = model_->currentRow();
    if (editor_ && editorIndex_.row() != row)
        QTableView::closeEditor(editor_, QAbstractItemDelegate::NoHint);
    following_ = true;
    if (row < 0) {
        selectionModel()->clearCurrentIndex();
    } else {
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        // A row the code moves to is the one highlighted, unless it is among the rows the user
        // selected: a highlight left on another row would show one row while the window reads
        // another. A click or a key of the user selects as the user asked.
        const bool keepsSelection = selectionMode() != QAbstractItemView::SingleSelection
                                    && (movingForUser_ || selectionModel()->isRowSelected(row, QModelIndex()));
        const auto command = keepsSelection ? QItemSelectionModel::NoUpdate
                                            : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        selectionModel()->setCurrentIndex(model_->index(row, column), command);
    }
    following_ = false;
}

bool DBGrid::leaveRowFor(int row)
{
    db::Table *t = model_->table();
    if (following_ || !t || row == model_->currentRow())
        return true;
    if (!commitOpenEditor())
        return false;
    if (row < 0 || row >= model_->rowCount())
        return true;
    const bool changed = t->state() != db::Table::State::Browse && t->isModified();
    movingForUser_ = true;
    const bool moved = t->setRecNo(row + 1);
    movingForUser_ = false;
    if (!moved) {
        tell(t->lastError().message);
        return false;
    }
    if (changed)
        emit rowPosted();
    emit rowEntered();
    return true;
}

bool DBGrid::goToRow(int row)
{
    return leaveRowFor(row);
}

bool DBGrid::commitOpenEditor()
{
    QWidget *editor = editor_;
    if (!editor)
        return true;
    commitData(editor);
    if (refused_) {
        refused_ = false;
        return false;
    }
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

bool DBGrid::post()
{
    if (!commitOpenEditor())
        return false;
    db::Table *t = model_->table();
    if (!t || t->state() == db::Table::State::Browse)
        return true;
    if (!t->post()) {
        tell(t->lastError().message);
        return false;
    }
    emit rowPosted();
    return true;
}

// Writes the editor's text into its cell's field; a text that does not fit is told, and the editor
// keeps it and the focus (closeEditor() then leaves it open).
void DBGrid::commitData(QWidget *editor)
{
    if (telling_) {
        refused_ = true;
        return;
    }
    refused_ = false;
    if (editor != editor_ || !editorIndex_.isValid())
        return QTableView::commitData(editor);
    const QString typed = editorText(editor);
    if (typed == editorIndex_.data(Qt::EditRole).toString())
        return;
    QString error;
    if (model_->writeText(editorIndex_, typed, &error))
        return;
    // One key can refuse the same text twice (the view takes the focus from the editor, then
    // moves): the user hears of it once.
    if (toldText_ != typed) {
        toldText_ = typed;
        QTimer::singleShot(0, this, [this] { toldText_.clear(); });
        // The cell is named by its column's caption, as a box by its label.
        tell(withCaption(model_->headerData(editorIndex_.column(), Qt::Horizontal, Qt::DisplayRole).toString(), error));
    }
    // The message box took the focus while it was up, and the editor's focus-out closed it in
    // between: the refusal is set now, for the close that follows this commit.
    refused_ = true;
    editor->setFocus();
}

// Enter in an editor also posts the row. Esc in an editor drops the pending row as Esc in the grid
// does, asking first when something was typed: a text typed into the editor goes into the row
// first, so that the question is about it and "Sí" saves it. A text the field cannot take is
// dropped with the editor.
void DBGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (refused_) {
        refused_ = false;
        return;
    }
    const bool submit = hint == QAbstractItemDelegate::SubmitModelCache;
    const bool revert = hint == QAbstractItemDelegate::RevertModelCache;
    const bool ours = revert && editor == editor_ && editorIndex_.isValid();
    bool keptInTheRow = ours && editorText(editor) == editorIndex_.data(Qt::EditRole).toString();
    if (ours && !keptInTheRow) {
        QString error;
        keptInTheRow = model_->writeText(editorIndex_, editorText(editor), &error);
    }
    QTableView::closeEditor(editor, submit || revert ? QAbstractItemDelegate::NoHint : hint);
    if (submit && post())
        emit enterPressed();
    if (keptInTheRow)
        dropPendingRow();
}

// A row with something typed into it is not lost to a key: the user is asked, as closing the
// window asks; Sí accepts it as closing would (the window's own "Aceptar" for the table, else a
// post; a refusal is told and the row stays), Cancelar keeps it pending.
bool DBGrid::dropPendingRow()
{
    db::Table *t = model_->table();
    if (!t || t->state() == db::Table::State::Browse)
        return false;
    if (!t->isModified()) {
        t->cancel();
        return true;
    }
    switch (askToSaveChanges()) {
    case Answer::Yes:
        if (auto *form = qobject_cast<FormBase *>(window()); !form || !form->acceptGuardedEdit(model_->dataSource()))
            post();
        break;
    case Answer::No:
        t->cancel();
        break;
    default:
        break;
    }
    return true;
}

QString DBGrid::editorText(QWidget *editor)
{
    return editor->metaObject()->userProperty().read(editor).toString();
}

void DBGrid::keyPressEvent(QKeyEvent *event)
{
    db::Table *t = model_->table();
    const bool pending = t && t->state() != db::Table::State::Browse && state() != QAbstractItemView::EditingState;
    if (pending && event->key() == Qt::Key_Escape && dropPendingRow())
        return event->accept();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() != QAbstractItemView::EditingState) {
        if (!post())
            return event->accept();
        emit enterPressed();
    }
    if (enter && pending)
        return event->accept();
    QTableView::keyPressEvent(event);
}

// A click on another row leaves the row first; when that is refused the click does nothing.
void DBGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && at.row() != model_->currentRow() && !leaveRowFor(at.row()))
        return event->accept();
    QTableView::mousePressEvent(event);
}

void DBGrid::tell(const QString &message)
{
    telling_ = true;
    MessageBox::ask({MessageKind::Error, QStringLiteral("Error"), message, {{Answer::Ok, QStringLiteral("Aceptar")}}});
    telling_ = false;
}

void DBGrid::tellRowsUnreadable(const QString &reason, bool rowsKept)
{
    toldUnreadable_ = true;
    const db::Table *t = table();
    // Once the server answers again, or the table another session held is free, the tables read
    // their rows by themselves (Database::reconnected, Database::tablesFreed).
    const bool away = t && t->database() && t->database()->serverAway();
    const bool held = !away && t && t->database() && t->database()->tableHeld();
    const QString when = away ? QStringLiteral("en cuanto el servidor vuelva a responder")
                              : QStringLiteral("en cuanto la otra sesión libere la tabla");
    QString told;
    if (rowsKept)
        told = QStringLiteral("No se pudieron leer de nuevo del servidor las filas de esta lista: muestra las que tenía "
                              "antes, que pueden no estar al día; no se cambió ningún dato.")
            + (away || held ? QStringLiteral(" Se leerán de nuevo %1.").arg(when) : QString());
    else
        told = away || held ? QStringLiteral("No se pudieron leer del servidor las filas de esta lista; no se cambió ningún "
                                             "dato. Se mostrarán %1.").arg(when)
                            : QStringLiteral("No se pudieron leer las filas de esta lista; no se cambió ningún dato.");
    UnreadRowsNotice::note(window(), told, reason);
}

} // namespace ui
