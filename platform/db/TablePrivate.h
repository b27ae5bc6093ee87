#pragma once

#include "platform/db/Abort.h"
#include "platform/db/storage/Database.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/sql/FilterExpression.h"
#include "platform/db/RecordWriter.h"
#include "platform/db/RowReader.h"
#include "platform/db/Table.h"

#include <QHash>
#include <QPointer>
#include <QSet>

namespace db {

// "A;B" -> {"A", "B"}: the engine's way of naming several fields.
QStringList splitFieldNames(const QString &names);
bool containsFieldName(const QStringList &names, const QString &name);

// The inner state of a table object, shared by the sources of Table: Table.cpp (set-up, opening,
// fields), TableView.cpp (index, filter, master link), TableNavigation.cpp (moving),
// TableSearch.cpp (ranges and searches) and TableEditing.cpp (editing, calculated fields). See
// Table.h for the states it moves through.
struct Table::Private {
    explicit Private(Table *owner) : q(owner) {}

    // How many rows one read of the database brings into the window: enough that the read's own
    // cost (a statement, a look for other programs' commits) is small beside the rows it brings.
    static constexpr int WindowSize = 256;
    // A walk that goes on past its window reads the next one twice as large, up to this: a long
    // walk costs a few statements (each planned, run and answered once by the engine) rather than
    // one for every 256 rows, while a short one still reads a single window. Rows that may hold
    // texts or bytes of any length keep to WindowSize, so that a window stays small in memory.
    static constexpr int LongestWindow = 8 * WindowSize;
    static constexpr qsizetype MaxLookups = 4096;
    // The rows a read that starts a walk asks for (an opening, an end, a step from a row found): a
    // window, but a quarter of one on a server, where each row crosses the network and is read
    // into values while a window of the programs shows a few dozen; a walk that goes on doubles it.
    int firstWindow() const { return database->reachedOverNetwork() ? WindowSize / 4 : WindowSize; }

    struct Lookup {
        QStringList keyFields;
        QPointer<Table> table;
        QStringList lookupKeyFields;
        QString resultField;
        // The answers by key, while nothing wrote to the looked-up table and its view stayed
        // (`version`, `generation`): row after row asks the same few keys. A key of one whole
        // number (a code) is kept by number, any other by its values as text.
        QHash<qint64, QVariant> byNumber;
        QHash<QString, QVariant> byText;
        quint64 version = 0;
        quint64 generation = 0;
        quint64 checkedAt = 0;          // the folder's data version when `version` was last asked
        const Field *result = nullptr;  // the looked-up table's result field, found again at `generation`
        bool keptByNumber = false; // one key field of a whole-number kind
    };
    struct Extra { // a calculated or lookup field, declared before opening (owned here)
        Field *field = nullptr;
        Lookup lookup;
        QList<const Field *> keys; // this table's fields for lookup.keyFields, found at open
    };

    Table *q;
    std::shared_ptr<Database> database;
    QMetaObject::Connection rollbackConnection;
    QMetaObject::Connection reconnectConnection;
    QMetaObject::Connection freedConnection;
    // The transaction scope (Database::scopeNumber()) this object entered Edit or Insert in; 0
    // when it entered outside any scope.
    quint64 pendingScope = 0;
    bool postFailed = false; // a post of the pending edit or insert failed
    bool mayBeStored = false; // and the outcome of its last attempt could not be known
    // The last post of the pending edit lost the connection: other programs may have changed its
    // row while it was away, and the edit goes on from the row as stored (rebaseEdit()).
    bool rebaseDue = false;
    // Takes into the edit what other programs changed in its row since it was read, keeping the
    // fields the user changed: the row as stored becomes `original`, and its other fields the
    // buffer's. Not when one of them changed a field the user changed too (to another value), nor
    // when their change took the row out of the object's view (a movement closed under a view of
    // open ones): the edit stays on the row as read, and its post is refused as another user's
    // change, so that neither change undoes the other and no row is written that the view's rule
    // would not have let the user edit. False, with `error`, when the row could not be read.
    bool rebaseEdit(Error *error);
    bool rebasedUnshown = false; // rebaseEdit() changed the buffer, and no dataChanged told it yet

    // A new row whose post lost its commit's answer while the server stayed away may be stored
    // (Database::lastCommitUnknown()). It stays in insert with what was typed, and no post writes
    // it again until the server tells (Database::lostCommitSettled): stored, the object stands on
    // the row the lost commit stored, as after a post; not stored, the row is posted as any new
    // row. The outcome is told (InsertOutcomeNotice) once no write is under way; a row the user
    // dropped meanwhile is told too.
    enum class LostInsert { None, Pending, Stored, NotStored };
    LostInsert lostInsert = LostInsert::None;
    bool lostInsertOnScreen = false; // the row being inserted is the one written
    bool posting = false;            // a post is under way: it decides on the outcome itself
    Record lostInsertRow;            // the row as the lost commit wrote it, with its rowid
    QMetaObject::Connection lostInsertConnection;
    // After a failed post of a new row that `written` holds: waits for its outcome when the
    // commit's answer was lost.
    void awaitLostInsert(const Record &written);
    // The server told the outcome (inside whatever asked it).
    void lostInsertSettled(bool stored);
    // Acts on a told outcome and tells the user, once no write is under way.
    void settleLostInsert();
    // The object stands on the row the lost commit stored, as after a post of it.
    void standOnLostInsert();
    // Tells `message` of a lost insert once no post nor scope is under way.
    void tellWhenFree(const QString &message);
    // A new row the user began outside any scope and posted inside one (changed there again,
    // maybe): when that scope's commit lost its answer, the row is put back in insert as typed
    // (putBackTypedRow) and waits for its outcome. Not for a row the caller puts back itself
    // (CallerPutsBackRow), nor one the operation began inside the scope (it belonged to it).
    struct TypedInScope {
        quint64 scope = 0;
        Record row; // as posted, with its rowid
        QSet<int> fields;
    };
    std::optional<TypedInScope> typedInScope;
    // The rows this object changed inside the scope `changedInScope`, as they were before it: when
    // that scope is rolled back (its commit's answer lost too) and they cannot be read again, they
    // show so, never as the undone operation wrote them.
    quint64 changedInScope = 0;
    QHash<qint64, Record> beforeScope;
    // Notes `before` as the row before the open scope changed it, unless noted already.
    void noteChangedInScope(const Record &before);
    // After a rolled back scope: the row shown goes back to what it was before that scope.
    void showRowBeforeScope();
    void putBackTypedRow();
    // Notes the scope, if any, in which the object just entered Edit or Insert.
    void notePending();
    QString fileName;
    std::optional<TableLayout> declared;
    TableLayout storedLayout; // every column of the table, for filters and searches
    TableLayout layout;       // the fields this object reads
    // Every field by its name as spelled and case-folded, first of a name first: fields are looked
    // up by name for every value a program reads or sets. Built at open; empty while they change.
    QHash<QString, Field *> fieldsByName;
    QList<Field *> fields;    // data fields (owned), then calculated and lookup fields while open
    QList<Extra> extras;
    int dataCount = 0;
    QStringList hiddenKeys;   // index fields the object does not declare but needs for its order

    State state = State::Inactive;
    mutable Error error;

    // Order, range, filter and master link: together they make the view.
    QString indexName;
    QStringList indexFieldNames; // order by these fields instead of a named index
    bool ranged = false;
    QVariantList rangeStart, rangeEnd; // storage forms
    QString filterText;
    bool filtered = false;
    SqlFragment filterSql;
    QPointer<DataSource> master;
    QStringList masterFields;
    QList<QMetaObject::Connection> masterConnections;
    QVariantList masterValues;
    bool masterUnmatched = false;
    // The view as last applied (its condition and its order): setting it again the same is no
    // change of what the object stands for.
    SqlFragment appliedView;
    QString appliedOrder;

    RowReader reader;
    std::optional<RecordWriter> writer;

    // The cursor: the current row, a window of rows around it read at `windowVersion`, the edit
    // buffer with the fields changed in it, and the row being calculated.
    Record current;
    bool hasCurrent = false;
    bool bof = true;
    bool eof = true;
    // A move whose read failed ends a walk in its direction: eof() (bof() for a move back, both
    // for first() and last()) answers true while the cursor stays where it stood, until a row is
    // stood on again. A loop that does not ask the move's answer then ends instead of standing on
    // one row for ever; lastError() says why.
    bool failedForward = false;
    bool failedBackward = false;
    QList<Record> window;
    int windowPos = -1;
    quint64 windowVersion = 0; // this table's version (Database::tableVersion) when it was read
    // The window begins (ends) where the view does: its read reached that end. While it is fresh,
    // first() (last()) stands on it and a step past that end stops, reading nothing.
    bool windowHoldsStart = false;
    bool windowHoldsEnd = false;
    // The rows the read of the window asked for, and in which direction it read.
    int windowAsked = WindowSize;
    bool windowBackward = false;
    // The current row's position in the view (from 1; 0 unknown) while nothing changed since
    // `positionVersion`: stepping keeps it, so record numbers cost no count.
    int position = 0;
    quint64 positionVersion = 0;
    Record buffer;
    Record original; // the row as read when the edit began: a post writes only while it is so
    QSet<int> modified;
    // Fields of the buffer whose last write the column refused, with the refusal: the row is not
    // posted while one is left (a new value for the field, or cancel(), clears it).
    QHash<int, QString> refusals;
    // A new row's values once its insert began (its defaults): a row left as they are was never
    // typed into.
    QVariantList insertedAs;
    Record *calcRecord = nullptr;
    // Moves when the view changes, the table opens or closes: lookups into it must ask again.
    quint64 viewGeneration = 0;
    int disableCount = 0;
    struct HeldInput {
        QPointer<QObject> owner;
        std::function<void()> refuse;
    };
    QList<HeldInput> heldInputs;
    // Controls the user is typing into whose text has not reached the row yet (noteTyping()), and
    // a re-read of the view that waits for them and for the pending edit to end.
    QList<QPointer<QObject>> typists;
    bool rereadDue = false;

    enum class Step { Moved, AtEdge, Failed };

    // --- helpers (Table.cpp) ---
    bool fail(ErrorKind kind, const QString &message) const;
    bool fail(const Error &e) const;
    // FieldMissing for `name`; InvalidOperation for a `value` that does not fit field `name`.
    bool failNoField(const QString &name) const;
    bool failBadValue(const QVariant &value, const QString &name) const;
    bool checkOpen() const;
    // How a message names `record`: "de EDIFICIO 1, NUMERO 3" by its primary key, else its rowid.
    QString rowName(const Record &record) const;
    // What `field` holds in `record`, in its natural type; a value its column's domain does not
    // keep (ColumnCheck::keeps) is told with the row and read as empty.
    QVariant storedValue(const Field &field, const Record &record) const;
    // Runs a handler; false (lastError Aborted) when it throws Abort.
    bool fire(const Handler &handler);
    int width() const;
    int valueIndex(const QString &fieldName) const;
    QVariant storageFor(int valueIndex, const QVariant &value, bool *ok) const;

    // --- the view (TableView.cpp) ---
    // `values` for the leading fields of the current order, in their storage forms; false (with
    // lastError) when one does not fit its field.
    bool keyValues(const QVariantList &values, QVariantList *key) const;
    bool resolveOrder();
    bool changeOrder(const QString &name, const QStringList &fieldNames);
    bool compileFilter(const QString &text, SqlFragment *sql) const;
    // Sets the view from the order, range, filter and master link; true when it is not the view
    // applied before (viewGeneration moved).
    bool applyView();
    // To the first row of the view just applied (`changed`: another than before). A new view whose
    // rows cannot be read leaves the object on no row, and its observers are told: the row it
    // stood on belongs to the former view.
    bool enterView(bool changed);
    void applyMaster();
    void masterChanged();

    // --- navigation (TableNavigation.cpp) ---
    const Record &activeRecord() const;
    void setCurrent(const Record &record);
    void clearCurrent();
    // `commitsLookedFor`: another program's commit was looked for just before (the opening's
    // layout did), so the window's version need not ask again.
    bool readEnd(bool fromEnd, bool commitsLookedFor = false);
    quint64 freshVersion() const;
    // `reported`: a failure is emitted as rereadFailed (not for the re-read after a rolled back
    // scope or a failed post cancelled, whose own message tells the failure; that one is not made
    // while the server is known away).
    bool resync(bool reported = true);
    // The re-read a new connection asks for (rereadDue): now, unless a control is being typed into
    // or an edit is pending; rereadLater() asks again, after the caller's work, once they ended.
    void rereadWhenFree();
    void rereadLater();
    // What tells the row apart from a later row that took its rowid: its primary key values, or
    // with no primary key every value read.
    QVariantList identity(const Record &record) const;
    // One row forward (back); the row is not calculated (see settle()).
    Step step(bool backward);
    // How many rows a step that left the window reads next.
    int nextWindowSize(bool backward, bool inWindow) const;
    // `distance` rows at once, without reading the rows between; returns how many it moved.
    int jump(bool backward, int distance);
    // Table::moveBy() but for the end of a walk a failed read makes (noteMove).
    int move(int distance);
    // After a move: when `moved` is false, the walk ends forward, back or (`both`) both ways.
    bool noteMove(bool moved, bool backward, bool both = false);
    // Fills the calculated and lookup fields of the row the cursor stopped on.
    void settle();
    void knowPosition(int recNo);
    int knownPosition() const;
    bool scrollToEnd(bool fromEnd);
    bool scrollTo(const Record &record);

    // --- searching (TableSearch.cpp) ---
    bool findFirst(const SqlFragment &condition, Record *found, bool *ok);
    SqlFragment matchCondition(const QStringList &fieldNames, const QVariantList &values, LocateOptions options,
                               bool *ok) const;
    // Table::lookup() with the key fields named one by one.
    QVariant lookup(const QStringList &keyFields, const QVariantList &values, const QString &resultField);

    // --- editing (TableEditing.cpp) ---
    bool checkBrowseMode();
    // True while a new row holds only what its insert gave it.
    bool untouchedInsert() const;
    // False (lastError Aborted, silent) after telling the user, when a control holds input the
    // row could not take.
    bool noInputHeld();
    Record calculated(Record record);
    // The value of a lookup field for `record`, from what was kept or from the looked-up table.
    QVariant lookedUp(Extra &extra, const Record &record);
    bool setFieldValue(Field *field, const QVariant &value);
    bool checkRequired();
    // Fails (InvalidOperation, with the refusal's words) while a field's last write was refused:
    // the gate every post passes, before and inside its write. Every value a post writes reached
    // the buffer through setFieldValue, which checked it against its column once (an edit taken up
    // again after a lost answer writes the user's values again, checked when typed; a detail's
    // new row starts with its master's stored key), so the post need not judge each value again.
    bool checkValues();
    // Notes (or withdraws, with an empty text) a refusal of the field at `index` of the buffer and
    // works the calculated fields out again.
    void setRefusal(int index, const QString &refusal);
    bool keepsPlace() const;
    bool writeBuffer(Error *failure, bool *refused);
};

} // namespace db
