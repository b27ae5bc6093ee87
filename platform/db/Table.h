#pragma once

#include "platform/db/storage/Error.h"
#include "platform/db/Field.h"
#include "platform/db/storage/TableLayout.h"

#include <QObject>
#include <QVariantList>

#include <functional>
#include <memory>

namespace db {

class Database;
class DataSource;

// A table object: a cursor over one table of a data folder, with the engine's navigational model
// (fields, states, events, indexes, ranges, filters, master-detail links, bookmarks).
//
// Error policy. Every operation that can fail returns bool (or a value with a documented "none")
// and keeps the reason in lastError(): a typed db::Error with a Spanish message the caller can
// show. Nothing in this layer throws. A Before* handler refuses its operation by throwing
// db::Abort (see Abort.h); the operation then does nothing, returns false and lastError() is of
// kind Aborted with the handler's message. Any other exception from a handler passes through
// after the cursor has been put back into a consistent state.
//
// Cursor states.
//   Inactive  closed: no fields to read, every operation but open() fails.
//   Browse    open; the current row (if any) is a copy of a stored row. Navigation reads rows
//             from the database a window at a time, ordered by the current index (then rowid),
//             limited by the range, the master link and the filter (together: the view). With no
//             row in the view, eof() and bof() are both true and fields read as empty.
//   Edit      the current row is being changed in a buffer; nothing is stored until post().
//   Insert    a new row is being built in a buffer (append() and insert() are the same: the row
//             takes its place in index order when posted).
//   CalcFields  only while OnCalcFields runs: the row being calculated is the one the fields
//             read, and only calculated fields can be written.
// Moving while in Edit or Insert posts the buffer first when a field was changed (and stays put
// when that post fails), or cancels it when nothing was changed. A failed post leaves the state
// and the buffer as they were (but for fields events.onWrite set), so the user can correct and
// post again. A post outside any transaction scope is committed at once; inside one it belongs
// to the scope.
//
// The current row is not re-read by itself when another object changes it: navigation, refresh(),
// edit() and post() read fresh rows; a cached window of rows is dropped at once when anything of
// this process writes to the folder, and when another program's commit is noticed (at the next
// read of a window or refresh()); a rolled back transaction scope makes every object in Browse
// read its row again, and so does a new connection that took the place of a lost one, once no
// control is being typed into (noteTyping()) and no edit is pending.
// A new filter, range or master row whose rows cannot be read leaves the object on no row rather
// than on a row the former view selected.
// Record counts and positions are counted by the database.
class Table : public QObject
{
    Q_OBJECT

public:
    enum class State { Inactive, Browse, Edit, Insert, CalcFields };
    enum class PostErrorAction { Fail, Abort, Retry };
    enum LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)

    using Handler = std::function<void(Table &)>;
    // Handlers of the table's events; any may be left empty. A handler may move, filter, edit and
    // post other table objects, and this one where the engine allows it. They run in this order:
    //   open            afterScroll
    //   move            beforeScroll, afterScroll
    //   insert/append   beforeInsert, beforeScroll, (Insert state), afterInsert, afterScroll
    //   edit            beforeEdit, (Edit state)
    //   post            beforePost, (write: onWrite, the row; onPostError on failure), (Browse state),
    //                   afterPost
    //   delete          beforeDelete, beforeScroll, (write: onDelete, the row gone), afterDelete, afterScroll
    // Field changes made in afterInsert are the new row's defaults, as a detail's link values
    // filled before it: a row left holding only them (moving off it, appending again) is dropped,
    // not posted; post() writes it as it is. An After* handler that throws Abort ends
    // only itself: the operation stands and the call succeeds.
    struct Events {
        Handler beforeInsert, afterInsert; // afterInsert is where a new row gets its defaults
        Handler beforeEdit;
        Handler beforePost, afterPost;
        // Runs inside the post's own write transaction, with the write lock held, just before the
        // row is written (again on each retry): what it reads of other rows no other program can
        // change before the row is stored, so "last number plus one" taken here is never taken
        // twice. It may read other tables and set fields of this row (required fields are
        // checked after it); it must not talk to the user or move this object. Throwing Abort
        // refuses the post (nothing is written and onPostError is not asked).
        Handler onWrite;
        Handler beforeDelete, afterDelete;
        // Runs inside the delete's own write transaction, with the write lock held, just before
        // the row goes (the object still stands on it): what other tables say of the row is kept
        // true in the same transaction. It may read and write other tables; it must not talk to
        // the user or move this object. Throwing Abort refuses the delete (nothing is deleted).
        Handler onDelete;
        Handler beforeScroll, afterScroll;
        Handler onCalcFields;
        // A post the database refused: Fail reports the error, Abort drops it silently (lastError
        // of kind Aborted keeps the message), Retry posts again. The row stays in Edit or Insert.
        // It must not talk to the user, as the post may run inside a transaction scope, whose
        // write lock a message would hold: throwing Abort with a message words the refusal
        // (lastError of kind Aborted, that message) for the caller to tell once the scope is over.
        std::function<PostErrorAction(Table &, const Error &)> onPostError;
    };
    Events events;

    // A position to come back to: the row's identity in its table. SQLite gives the rowid of a
    // deleted row to a later row, so the row's key (or its values) is kept beside it.
    struct Bookmark {
        qint64 rowId = -1;
        QVariantList key;
        bool isValid() const { return rowId >= 0; }
    };

    explicit Table(QObject *parent = nullptr);
    ~Table() override;

    // --- Set-up (while closed) ------------------------------------------------------------------

    void setDatabase(std::shared_ptr<Database> database);
    std::shared_ptr<Database> database() const;
    // The table file this object stands on ("Edificio.DB"; a path or another case resolve too).
    void setTableName(const QString &fileName);
    QString tableName() const;
    // The fields the program declares (persistent fields); without it the layout kept in the
    // database is used. Declared fields must exist in the table.
    void setLayout(const TableLayout &layout);
    // The layout of the open table (its stored name, its declared fields).
    const TableLayout &layout() const;
    // A field filled by events.onCalcFields.
    Field *addCalculatedField(const QString &name, FieldType type, int size = 0);
    // A field that shows `resultField` of the row of `lookupTable` whose `lookupKeyFields` equal
    // this row's `keyFields` (both lists "A;B"). The result may itself be a lookup or calculated
    // field of the lookup table.
    Field *addLookupField(const QString &name, FieldType type, int size, const QString &keyFields,
                          Table *lookupTable, const QString &lookupKeyFields, const QString &resultField);

    // --- Opening --------------------------------------------------------------------------------

    // Opens on the first row. Fails with TableMissing, FieldMissing (a declared field the table
    // lacks), or the filter's error.
    bool open();
    // Cancels any edit and closes; fields stay declared.
    void close();
    bool isOpen() const;
    State state() const;
    const Error &lastError() const;

    // --- Fields ---------------------------------------------------------------------------------

    int fieldCount() const;
    Field *field(int index) const;
    // The field named `name` without regard to case; null (with lastError FieldMissing) when none.
    Field *fieldByName(const QString &name) const;
    // As fieldByName() without touching lastError.
    Field *findField(const QString &name) const;
    // True when a field was changed since edit(), insert() or append().
    bool isModified() const;

    // --- Navigation -----------------------------------------------------------------------------

    bool first();
    bool last();
    // Moves one row; at the end of the view stays on the last row and sets eof() (bof() at the
    // start). False only on failure.
    // A move that fails (these, first(), last() and moveBy()) leaves the cursor on its row but
    // ends a walk: eof() (bof() for a move back, both for first() and last()) answers true until
    // a row is stood on again, so `for (t.first(); !t.eof(); t.next())` ends where a read fails
    // instead of standing on one row for ever. It ends as at the last row: a walk whose rows make
    // a result asks the moves' answers (or lastError()) to tell a short walk from a whole one.
    bool next();
    bool prior();
    // Moves up to `distance` rows (back when negative); returns how many it moved.
    int moveBy(int distance);
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;
    // Rows in the view, counted by the database. -1 on failure.
    int recordCount();
    // Position of the current row in the view, from 1; -1 with no current row or while inserting.
    int recNo();
    bool setRecNo(int recNo);
    Bookmark bookmark() const;
    // Back to a bookmarked row; false (cursor unchanged) when the row is gone or out of the view.
    bool gotoBookmark(const Bookmark &bookmark);
    // Reads the view again and stays on the current row (or the next one when it is gone).
    bool refresh();
    // Rows `recNo`.. of the view, at most `count`, each with every field's value (as
    // Field::value()), for grids. Does not move the cursor.
    QList<QVariantList> rows(int recNo, int count);

    // --- Editing --------------------------------------------------------------------------------

    bool append();
    bool insert();
    // Re-reads the current row and starts changing it; on an empty view it appends.
    bool edit();
    // Stores the buffer. In Browse it does nothing and succeeds. An edited row is written only
    // while it is still as edit() read it: when another program changed it meanwhile the post
    // fails (RowChanged, "El registro fue modificado por otro usuario") and the buffer stays, so
    // the caller can show it, cancel(), edit() the fresh row and apply the change again.
    bool post();
    void cancel();
    // Deletes the current row (in Insert: cancels). An empty view is an error (InvalidOperation),
    // so is a row another program deleted; one it changed since it was read fails (RowChanged).
    bool deleteRecord();
    // Posts are written through at once; kept for the callers that ask the engine to flush.
    bool flushBuffers();

    // --- Indexes, ranges and searches ---------------------------------------------------------

    // "" is the primary key (rowid order for a table without one). Keeps the current row and
    // drops the range.
    bool setIndexName(const QString &indexName);
    QString indexName() const;
    // An order by fields ("A;B") instead of a named index.
    bool setIndexFieldNames(const QString &fieldNames);
    QStringList indexFieldNames() const;
    QStringList indexNames() const;
    // Limits the view to rows whose index fields lie between `start` and `end` (both included;
    // fewer values than index fields compare the leading fields only). Moves to the first row.
    bool setRange(const QVariantList &start, const QVariantList &end);
    bool cancelRange();
    // Moves to the first row whose leading index fields equal `values`; false when none.
    bool findKey(const QVariantList &values);
    // Moves to the first row at or after `values` in index order, or to the last row.
    bool findNearest(const QVariantList &values);
    // Moves to the first row of the view (in index order) whose `fields` ("A;B") match.
    bool locate(const QString &fields, const QVariantList &values, LocateOptions options = {});
    // The value of `resultField` of the first row of the view whose `keyFields` equal `values`,
    // without moving; null when there is none.
    QVariant lookup(const QString &keyFields, const QVariantList &values, const QString &resultField);
    // The highest value of a field over the whole table (no filter, range or link), or over the
    // rows that `filterText` selects: the "last number" of a numbering rule. Null when no row; a
    // value its column's domain does not keep is told and passed over (highestStored). Run it
    // inside the writing transaction so no other program takes the same number.
    QVariant maximum(const QString &fieldName, const QString &filterText = QString());

    // --- Filters --------------------------------------------------------------------------------

    // A filter text such as "Edificio = 7 and Numero = 3"; it applies while filtered is on. A
    // text that cannot be read leaves the filter as it was (Syntax or FieldMissing).
    bool setFilter(const QString &text);
    QString filter() const;
    bool setFiltered(bool filtered);
    bool isFiltered() const;

    // A number that moves when what the view stands for changes (its index, range, filter or
    // master row; set again the same, none of them moves it) and when the object closes: rows
    // read under another number are another view's.
    quint64 viewGeneration() const;

    // --- Master-detail link -------------------------------------------------------------------

    // The view follows the current row of the master: rows whose leading index fields equal the
    // master's `masterFields` ("A;B"). A null source removes the link.
    void setMasterSource(DataSource *source);
    DataSource *masterSource() const;
    void setMasterFields(const QString &fieldNames);

    // --- Data-aware controls ------------------------------------------------------------------

    // Counted: controls observing this table through data sources hear nothing until every
    // disableControls() is matched by an enableControls(), which then tells them once.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const;
    // What a control the user typed into holds that the row could not take (a number field given
    // "1x5"): while `owner` holds some, post() and every move out of Edit or Insert are refused
    // (kind Aborted, empty message) after `refuse` has told the user. A null `refuse` lets go, as
    // does destroying `owner`.
    void holdInput(QObject *owner, std::function<void()> refuse);
    // False (lastError Aborted, empty message) after the control has told the user, as post()
    // does, while a control holds input the row could not take. An operation that posts the row
    // inside a transaction scope asks first, so that nothing is told while the scope holds the
    // write lock.
    bool inputAccepted();
    // A control the user is typing into whose text has not reached the row yet (a grid's cell
    // editor): while `owner` types, the re-read a new connection asks for waits, as it waits while
    // the row is in Edit or Insert, and runs once both ended, so it never takes what is being
    // typed. False `typing` lets go, as does destroying `owner`.
    void noteTyping(QObject *owner, bool typing);

signals:
    void stateChanged();
    // The current row changed (moved, refreshed, posted: field null) or one field of it changed.
    void dataChanged(db::Field *field);
    // The last enableControls() of a run: observers should show the table afresh.
    void controlsEnabled();
    // The rows shown could not be read again: by refresh(), nor once a new connection took the
    // place of a lost one (not after a rolled back scope or a cancelled post whose outcome was
    // unknown: the operation or post that failed tells its own failure, and a second box would
    // repeat it). The object
    // stays on the row it read before (which may no longer be as stored), or on none when it had
    // none; `error` says why. Whoever shows the rows tells the user: the caller of refresh() need
    // not, and a re-read nobody asked for has no caller to tell.
    void rereadFailed(const db::Error &error);

private:
    friend class Field;
    struct Private;
    std::unique_ptr<Private> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Table::LocateOptions)

} // namespace db
