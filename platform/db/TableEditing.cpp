#include "platform/db/storage/ColumnRule.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/SqliteError.h"
#include "platform/db/TablePrivate.h"
#include "platform/db/CallerPutsBackRow.h"
#include "platform/db/InsertOutcomeNotice.h"
#include "platform/db/storage/Transaction.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace db {

// --- Private: buffer, calculated fields, writing -------------------------------------------------

// Leaving Edit or Insert before moving: post a changed buffer, drop an unchanged one. A new row
// that holds only its defaults (a second "Agregar", a move off a row nobody typed into) is dropped
// too: it would be stored blank.
bool Table::Private::checkBrowseMode()
{
    if (state != State::Edit && state != State::Insert)
        return true;
    if (!noInputHeld())
        return false;
    if (!modified.isEmpty() && !untouchedInsert())
        return q->post();
    q->cancel();
    return true;
}

bool Table::Private::untouchedInsert() const
{
    if (state != State::Insert)
        return false;
    for (int i = 0; i < dataCount; ++i)
        if (buffer.values.value(i) != insertedAs.value(i))
            return false;
    return true;
}

void Table::Private::notePending()
{
    postFailed = false;
    mayBeStored = false;
    rebaseDue = false;
    rebasedUnshown = false;
    lostInsertOnScreen = false;
    // The operation that posted the user's new row may change it again in the same scope.
    const bool sameTypedRow = state == State::Edit && typedInScope && database->inTransaction()
        && typedInScope->scope == database->scopeNumber() && current.rowId == typedInScope->row.rowId;
    if (!sameTypedRow)
        typedInScope.reset();
    pendingScope = database->inTransaction() ? database->scopeNumber() : 0;
}

namespace {

// How soon an outcome kept back by a write under way is looked at again.
constexpr int LostInsertRetryMs = 50;

} // namespace

void Table::Private::awaitLostInsert(const Record &written)
{
    if (lostInsertOnScreen && lostInsert == LostInsert::Pending)
        return;
    QObject::disconnect(lostInsertConnection);
    lostInsert = LostInsert::Pending;
    lostInsertOnScreen = true;
    lostInsertRow = written;
    lostInsertConnection = QObject::connect(database.get(), &Database::lostCommitSettled, q,
                                            [this](bool stored) { lostInsertSettled(stored); });
}

void Table::Private::lostInsertSettled(bool stored)
{
    QObject::disconnect(lostInsertConnection);
    if (lostInsert != LostInsert::Pending)
        return;
    lostInsert = stored ? LostInsert::Stored : LostInsert::NotStored;
    // A post under way decides on it inside its own write; anyone else is told once it is over.
    QTimer::singleShot(0, q, [this] { settleLostInsert(); });
}

void Table::Private::settleLostInsert()
{
    if (lostInsert != LostInsert::Stored && lostInsert != LostInsert::NotStored)
        return;
    if (posting || Transaction::anyOpen()) {
        QTimer::singleShot(LostInsertRetryMs, q, [this] { settleLostInsert(); });
        return;
    }
    const bool stored = lostInsert == LostInsert::Stored;
    const bool onScreen = lostInsertOnScreen && state == State::Insert;
    lostInsert = LostInsert::None;
    lostInsertOnScreen = false;
    if (stored && onScreen)
        standOnLostInsert();
    else if (stored)
        rereadLater();
    InsertOutcomeNotice::tell(stored ? QStringLiteral("Lo ingresado sí quedó guardado.")
                              : onScreen ? QStringLiteral("Lo ingresado no quedó guardado; sigue en pantalla para guardarlo.")
                                         : QStringLiteral("Lo ingresado no quedó guardado."));
}

void Table::Private::tellWhenFree(const QString &message)
{
    QTimer::singleShot(0, q, [this, message] {
        if (!posting && !Transaction::anyOpen())
            return InsertOutcomeNotice::tell(message);
        QTimer::singleShot(LostInsertRetryMs, q, [this, message] { tellWhenFree(message); });
    });
}

void Table::Private::noteChangedInScope(const Record &before)
{
    if (changedInScope != database->scopeNumber()) {
        changedInScope = database->scopeNumber();
        beforeScope.clear();
    }
    if (!beforeScope.contains(before.rowId))
        beforeScope.insert(before.rowId, before);
}

void Table::Private::showRowBeforeScope()
{
    const QHash<qint64, Record> before = std::exchange(beforeScope, {});
    if (std::exchange(changedInScope, 0) == database->scopeNumber() && hasCurrent && before.contains(current.rowId))
        setCurrent(before.value(current.rowId));
}

void Table::Private::putBackTypedRow()
{
    const TypedInScope typed = *std::exchange(typedInScope, std::nullopt);
    state = State::Insert;
    buffer = typed.row;
    buffer.rowId = Record().rowId;
    modified = typed.fields;
    notePending();
    postFailed = true;
    emit q->stateChanged();
    emit q->dataChanged(nullptr);
    // The scope's commit may have stored it: it is not written again until the server tells.
    awaitLostInsert(typed.row);
}

void Table::Private::standOnLostInsert()
{
    Error unread;
    const std::optional<Record> stored = reader.fetch(lostInsertRow.rowId, false, &unread);
    state = State::Browse;
    buffer = Record();
    modified.clear();
    postFailed = mayBeStored = false;
    window.clear();
    setCurrent(stored ? *stored : calculated(lostInsertRow));
    bof = eof = false;
    emit q->stateChanged();
    emit q->dataChanged(nullptr);
    fire(q->events.afterPost);
    rereadLater();
}

bool Table::Private::noInputHeld()
{
    heldInputs.removeIf([](const HeldInput &held) { return held.owner.isNull(); });
    if (heldInputs.isEmpty())
        return true;
    // The control that is told first keeps the focus; one refusal is enough.
    const std::function<void()> refuse = heldInputs.first().refuse;
    refuse();
    return fail(ErrorKind::Aborted, QString());
}

// `record` with its lookup and calculated fields filled: lookups first (in declaration order),
// then the OnCalcFields handler, which sees the record as the current one.
Record Table::Private::calculated(Record record)
{
    if (extras.isEmpty())
        return record;
    for (Extra &extra : extras) {
        QVariant &slot = record.values[extra.field->m_index];
        slot = QVariant();
        if (extra.field->kind() == Field::Kind::Lookup && extra.lookup.table)
            slot = lookedUp(extra, record);
    }
    if (!q->events.onCalcFields)
        return record;
    const State savedState = state;
    Record *savedRecord = calcRecord;
    state = State::CalcFields;
    calcRecord = &record;
    struct Restore {
        Private *d;
        State state;
        Record *record;
        ~Restore() { d->state = state; d->calcRecord = record; }
    } restore{this, savedState, savedRecord};
    fire(q->events.onCalcFields);
    return record;
}

QVariant Table::Private::lookedUp(Extra &extra, const Record &record)
{
    Lookup &lookup = extra.lookup;
    Private &source = *lookup.table->d;
    // Asking the table's version costs a hash look-up; the folder's version moves with any change.
    if (source.database && source.database->knownDataVersion() != lookup.checkedAt) {
        lookup.checkedAt = source.database->knownDataVersion();
        const quint64 version = source.database->tableVersion(source.storedLayout.name);
        if (version != lookup.version) {
            lookup.version = version;
            lookup.generation = source.viewGeneration + 1; // forces the clearing below
        }
    }
    if (source.viewGeneration != lookup.generation || lookup.byNumber.size() + lookup.byText.size() > MaxLookups) {
        lookup.byNumber.clear();
        lookup.byText.clear();
        lookup.generation = source.viewGeneration;
        lookup.result = lookup.table->findField(lookup.resultField);
    }
    // A calculated result may depend on other tables: only stored values are kept.
    const bool kept = lookup.result && lookup.result->kind() == Field::Kind::Data;
    const QVariant first = extra.keys.isEmpty() || !extra.keys.first() ? QVariant() : record.values.value(extra.keys.first()->m_index);
    // A whole key is kept by its number only as a whole number: a fraction stored in its column
    // (which reads as empty) must not take the answer of the number next to it.
    const bool byNumber = lookup.keptByNumber && first.typeId() == QMetaType::LongLong;
    QString text;
    if (kept && byNumber) {
        const auto hit = lookup.byNumber.constFind(first.toLongLong());
        if (hit != lookup.byNumber.cend())
            return *hit;
    } else if (kept) {
        for (const Field *key : std::as_const(extra.keys))
            text += QChar(0x1f) + (key ? record.values.value(key->m_index).toString() : QString());
        const auto hit = lookup.byText.constFind(text);
        if (hit != lookup.byText.cend())
            return *hit;
    }
    QVariantList keys;
    for (const Field *key : std::as_const(extra.keys))
        keys << (key ? storedValue(*key, record) : QVariant());
    // Only an answer read without failure is kept; the looked-up table's last error stays.
    const Error before = source.error;
    source.error = Error();
    const QVariant found = source.lookup(lookup.lookupKeyFields, keys, lookup.resultField);
    const bool failed = source.error.isError();
    if (!failed)
        source.error = before;
    const QVariant stored = FieldCodec::toStorage(extra.field->type(), found);
    if (kept && !failed) {
        if (byNumber)
            lookup.byNumber.insert(first.toLongLong(), stored);
        else
            lookup.byText.insert(text, stored);
    }
    return stored;
}

bool Table::Private::setFieldValue(Field *field, const QVariant &value)
{
    const bool calculating = state == State::CalcFields && calcRecord;
    if (calculating == (field->kind() == Field::Kind::Data)) {
        if (calculating)
            return fail(ErrorKind::InvalidOperation,
                        QStringLiteral("El campo %1 no puede modificarse mientras se calcula el registro.").arg(field->name()));
        if (field->kind() != Field::Kind::Data)
            return fail(ErrorKind::InvalidOperation, QStringLiteral("El campo %1 es calculado y no puede modificarse.").arg(field->name()));
    }
    if (!calculating && state != State::Edit && state != State::Insert)
        return fail(ErrorKind::InvalidOperation,
                    QStringLiteral("La tabla \"%1\" no está en modo de edición.").arg(fileName));
    bool ok = true;
    QVariant stored = FieldCodec::toStorage(field->type(), value, &ok);
    // What the column cannot hold is refused whoever writes it: a box, a grid, an import, a
    // routine. A number given as a number is judged as given: a whole-number field would round
    // 12.5 away, and one too wide for its kind is told with the column's bound.
    const ColumnCheck &check = field->check();
    if (!calculating && check.holdsNumbers()) {
        const int given = value.typeId();
        const bool givenAsNumber = given == QMetaType::Double || given == QMetaType::Float || given == QMetaType::Int
            || given == QMetaType::LongLong || given == QMetaType::UInt || given == QMetaType::ULongLong;
        const bool judged = givenAsNumber || (ok && !stored.isNull());
        if (const double number = numberIn(givenAsNumber ? value : stored); judged && !check.admits(number)) {
            const QString refusal = ColumnRule::columnRefusal(field->m_def, check.refusal(number));
            refusals.insert(field->m_index, refusal);
            return fail(ErrorKind::InvalidOperation, refusal);
        }
    }
    if (!ok) {
        failBadValue(value, field->name());
        refusals.insert(field->m_index, error.message);
        return false;
    }
    if (field->type() == FieldType::String && field->size() > 0 && stored.toString().size() > field->size())
        stored = stored.toString().left(field->size());
    if (calculating) {
        calcRecord->values[field->m_index] = stored;
        return true;
    }
    buffer.values[field->m_index] = stored;
    modified.insert(field->m_index);
    if (!refusals.isEmpty())
        refusals.remove(field->m_index);
    if (!extras.isEmpty())
        buffer = calculated(buffer);
    emit q->dataChanged(field);
    return true;
}

// Whether the edited row stands in the window and keeps its place in the view: no field of the
// order (which also holds the range and the master link) changed, and no filter may drop it.
bool Table::Private::keepsPlace() const
{
    if (windowPos < 0 || windowPos >= window.size() || window.at(windowPos).rowId != buffer.rowId
        || (filtered && !filterSql.isEmpty()))
        return false;
    for (int key : reader.keyFields())
        if (modified.contains(key))
            return false;
    return true;
}

bool Table::Private::checkRequired()
{
    for (int i = 0; i < dataCount; ++i) {
        const Field *f = fields.at(i);
        if (f->isRequired() && f->type() != FieldType::AutoInc && buffer.values.at(i).isNull())
            return fail(ErrorKind::RequiredField, QStringLiteral("El campo %1 debe tener un valor.").arg(f->name()));
    }
    return true;
}

void Table::Private::setRefusal(int index, const QString &refusal)
{
    if (index < 0 || (state != State::Edit && state != State::Insert))
        return;
    if (refusal.isEmpty()) {
        if (refusals.remove(index) == 0)
            return;
    } else {
        refusals.insert(index, refusal);
    }
    // Only what is worked out of the row shows again: the control that holds the typed text
    // keeps it.
    if (extras.isEmpty())
        return;
    buffer = calculated(buffer);
    emit q->dataChanged(extras.first().field);
}

bool Table::Private::checkValues()
{
    return refusals.isEmpty() || fail(ErrorKind::InvalidOperation, refusals.constBegin().value());
}

// Stores the buffer as one atomic unit: onWrite, then the row. On failure nothing is stored and
// the buffer is as onWrite left it; `refused` tells a refusal by onWrite or a missing value
// (lastError filled) from a failure of the database (`failure` filled). On success the buffer
// holds the row as written (its rowid, auto-increment values).
bool Table::Private::writeBuffer(Error *failure, bool *refused)
{
    *refused = false;
    const bool inserting = state == State::Insert;
    // A row the operation began itself, in a scope that lets its rows go ahead, may fail at the
    // next statement that waits or at the commit, unless onPostError must see the failure.
    const bool failureMayWait = inserting && database->newRowsGoAhead() && pendingScope == database->scopeNumber()
        && !q->events.onPostError;
    Record record;
    qint64 rowId = buffer.rowId;
    bool insertWritten = false;
    const bool ok = database->atomically(
        [&](Error *e) {
            // A new row that may be stored already is not written again: the server told its
            // outcome, if at all, as this write began.
            if (inserting && lostInsertOnScreen && lostInsert != LostInsert::NotStored) {
                *refused = true;
                if (lostInsert == LostInsert::Pending)
                    fail(ErrorKind::Aborted,
                         QStringLiteral("Todavía no se sabe si lo ingresado quedó guardado la vez anterior: se sabrá en "
                                        "cuanto el servidor responda, y mientras tanto no se guarda de nuevo. Lo "
                                        "ingresado sigue en pantalla."));
                return false;
            }
            // Decided on the row as it is now, inside the write's own transaction.
            if (!inserting && rebaseDue && !rebaseEdit(e))
                return false;
            if (!fire(q->events.onWrite) || !checkRequired() || !checkValues()) {
                *refused = true;
                return false;
            }
            record = buffer;
            const bool written = inserting ? writer->insert(&record, &rowId, failureMayWait, e) : writer->update(record, modified, original, e);
            insertWritten = inserting && written;
            return written && !database->injectedFailure(Database::FailurePoint::Post, e);
        },
        failure, q->events.onWrite ? Database::Writes::Many : Database::Writes::OneWrite);
    if (ok) {
        buffer = record;
        buffer.rowId = rowId;
    } else if (insertWritten && database->lastCommitUnknown()) {
        record.rowId = rowId;
        awaitLostInsert(record);
    } else if (!*refused && !inserting && failure->kind == ErrorKind::RowChanged) {
        // After an attempt whose outcome could not be known, a row that holds just what this post
        // writes is that attempt's: the post is done, not refused as another program's change.
        if (mayBeStored && writer->holds(writer->written(record, modified, original))) {
            *failure = Error();
            return true;
        }
        // Told at the commit, the update's miss does not say yet whether the row is gone.
        *failure = writer->missedRow(original.rowId);
    }
    return ok;
}

bool Table::Private::rebaseEdit(Error *error)
{
    Error unread;
    const std::optional<Record> stored = reader.fetch(original.rowId, false, &unread);
    if (!stored) {
        // A row gone is told by the post's own write.
        if (error)
            *error = unread;
        return !unread.isError();
    }
    if (identity(*stored) != identity(original))
        return true;
    for (int i : std::as_const(modified))
        if (i < dataCount && stored->values.at(i) != original.values.at(i) && stored->values.at(i) != buffer.values.at(i))
            return true;
    // What another program changed may take the row out of the view the edit began in (a window
    // of open movements, one closed meanwhile): the window's rule for its rows no longer holds
    // for it, and the edit is not carried onto it.
    if (stored->values != original.values) {
        Error unreadView;
        if (!reader.fetch(original.rowId, true, &unreadView)) {
            if (error)
                *error = unreadView;
            return !unreadView.isError();
        }
    }
    for (int i = 0; i < dataCount; ++i) {
        if (!modified.contains(i) && buffer.values.at(i) != stored->values.at(i)) {
            buffer.values[i] = stored->values.at(i);
            rebasedUnshown = true;
        }
    }
    if (!extras.isEmpty())
        buffer = calculated(buffer);
    original = *stored;
    return true;
}

// --- Editing -------------------------------------------------------------------------------------

bool Table::append()
{
    return insert();
}

bool Table::insert()
{
    if (!d->checkOpen() || !d->checkBrowseMode())
        return false;
    if (!d->fire(events.beforeInsert) || !d->fire(events.beforeScroll))
        return false;
    d->buffer = Record();
    for (int i = 0; i < d->width(); ++i)
        d->buffer.values << QVariant();
    // A detail's new row starts with its master's link values; like any default they do not
    // count as a change, so leaving the row untouched drops it.
    for (int i = 0; d->master && i < d->masterValues.size(); ++i)
        d->buffer.values[d->reader.keyFields().at(i)] = d->masterValues.at(i);
    d->modified.clear();
    d->refusals.clear();
    d->state = State::Insert;
    d->notePending();
    d->buffer = d->calculated(d->buffer);
    emit stateChanged();
    emit dataChanged(nullptr);
    if (!d->fire(events.afterInsert)) {
        const Error refused = d->error;
        cancel();
        return d->fail(refused);
    }
    d->fire(events.afterScroll);
    d->insertedAs = d->buffer.values;
    return true;
}

bool Table::edit()
{
    if (!d->checkOpen())
        return false;
    if (d->state == State::Edit || d->state == State::Insert)
        return true;
    if (!d->hasCurrent)
        return append();
    if (!d->fire(events.beforeEdit))
        return false;
    const std::optional<Record> fresh = d->reader.fetch(d->current.rowId, false, &d->error);
    // A rowid another program's new row took after this row was deleted is not this row.
    if (!fresh || d->identity(*fresh) != d->identity(d->current)) {
        if (!fresh && d->error.isError())
            return false;
        return d->fail(deletedRowError());
    }
    d->setCurrent(*fresh);
    d->original = *fresh;
    d->buffer = d->current;
    d->modified.clear();
    d->refusals.clear();
    d->state = State::Edit;
    d->notePending();
    emit stateChanged();
    emit dataChanged(nullptr);
    return true;
}

bool Table::post()
{
    if (!d->checkOpen())
        return false;
    if (d->state != State::Edit && d->state != State::Insert)
        return true;
    if (!d->noInputHeld())
        return false;
    // A write the column refused leaves the row unfit to post, whoever goes on after it.
    if (!d->checkValues())
        return false;
    // A row that lacks a value fails before it waits for the write lock, unless onWrite may
    // still fill it.
    if (!d->fire(events.beforePost) || (!events.onWrite && !d->checkRequired()))
        return false;
    const bool inserting = d->state == State::Insert;
    const quint64 before = d->database->knownDataVersion();
    const bool windowFresh = d->windowVersion == d->database->tableVersion(d->storedLayout.name);
    for (;;) {
        Error failure;
        bool refused = false;
        bool written = false;
        {
            const QScopedValueRollback<bool> posting(d->posting, true);
            written = d->writeBuffer(&failure, &refused);
        }
        if (written)
            break;
        if (refused && inserting && d->lostInsertOnScreen && d->lostInsert == Private::LostInsert::Stored) {
            d->lostInsert = Private::LostInsert::None;
            d->lostInsertOnScreen = false;
            d->standOnLostInsert();
            d->tellWhenFree(
                QStringLiteral("Lo ingresado ya había quedado guardado la vez anterior: no se guardó de nuevo."));
            return true;
        }
        if (refused)
            return false;
        PostErrorAction action = PostErrorAction::Fail;
        try {
            if (events.onPostError)
                action = events.onPostError(*this, failure);
        } catch (const Abort &abort) {
            action = PostErrorAction::Abort;
            failure.message = abort.message;
        }
        if (action == PostErrorAction::Retry)
            continue;
        if (action == PostErrorAction::Abort)
            failure.kind = ErrorKind::Aborted;
        d->postFailed = true;
        d->mayBeStored = d->database->lastCommitUnknown();
        d->rebaseDue = !inserting && (d->rebaseDue || failure.kind == ErrorKind::Io);
        // What the attempt took from the row as stored shows with what the user typed.
        if (std::exchange(d->rebasedUnshown, false))
            emit dataChanged(nullptr);
        if (inserting && d->lostInsertOnScreen && d->lostInsert == Private::LostInsert::Pending)
            failure.message += u'\r' + InsertOutcomeNotice::typedRowWaits();
        return d->fail(failure);
    }
    // The row written to a table that stores rows as given is the buffer itself (an edit writes
    // only while the row is still as read): reading it back would cost as much as writing it.
    const std::optional<Record> stored = (!inserting || d->hiddenKeys.isEmpty()) && d->writer->storesAsGiven()
        ? std::optional<Record>(d->buffer)
        : d->reader.fetch(d->buffer.rowId, false, &d->error);
    // This post the only change since the window was read, and the row keeps its place in the
    // view: the rows around it stay as read, and the next move takes them from memory.
    const bool keepWindow = !inserting && stored && windowFresh && d->database->knownDataVersion() == before + 1
        && d->keepsPlace();
    if (!inserting && d->database->inTransaction())
        d->noteChangedInScope(d->original);
    if (inserting && d->pendingScope == 0 && d->database->inTransaction() && !CallerPutsBackRow::active(*this)) {
        d->typedInScope = Private::TypedInScope{d->database->scopeNumber(), d->buffer, d->modified};
    } else if (!inserting && d->typedInScope && d->typedInScope->row.rowId == d->buffer.rowId) {
        d->typedInScope->row = d->buffer;
        d->typedInScope->fields.unite(d->modified);
    } else {
        d->typedInScope.reset();
    }
    d->state = State::Browse;
    d->modified.clear();
    d->refusals.clear();
    d->rebasedUnshown = false;
    if (inserting && std::exchange(d->lostInsertOnScreen, false))
        d->lostInsert = Private::LostInsert::None;
    if (keepWindow) {
        d->window[d->windowPos] = *stored;
        d->windowVersion = d->database->tableVersion(d->storedLayout.name);
    } else {
        d->window.clear();
    }
    if (stored)
        d->setCurrent(*stored);
    d->bof = d->eof = false;
    emit stateChanged();
    emit dataChanged(nullptr);
    d->fire(events.afterPost);
    d->rereadLater();
    return true;
}

void Table::cancel()
{
    if (d->state != State::Edit && d->state != State::Insert)
        return;
    // A post that failed may still have been stored (its outcome unknown): the row shown is read
    // again rather than left as it was before the edit.
    const bool reread = d->state == State::Edit && std::exchange(d->postFailed, false);
    d->lostInsertOnScreen = false;
    d->state = State::Browse;
    d->buffer = Record();
    d->modified.clear();
    d->refusals.clear();
    emit stateChanged();
    // The failed post's own message told its failure, the read that follows it included.
    if (!reread || !d->resync(false))
        emit dataChanged(nullptr);
    d->rereadLater();
}

bool Table::deleteRecord()
{
    if (!d->checkOpen())
        return false;
    if (d->state == State::Insert) {
        cancel();
        return true;
    }
    cancel();
    if (!d->hasCurrent)
        return d->fail(ErrorKind::InvalidOperation, QStringLiteral("No hay ningún registro para eliminar."));
    if (!d->fire(events.beforeDelete) || !d->fire(events.beforeScroll))
        return false;
    const Record gone = d->current;
    // A refusal by onDelete keeps its own reason in lastError(); a failure of the write, the write's.
    Error failure;
    bool refused = false;
    const bool removed = d->database->atomically(
        [&](Error *e) {
            refused = !d->fire(events.onDelete);
            return !refused && d->writer->remove(gone, e);
        },
        &failure, events.onDelete ? Database::Writes::Many : Database::Writes::OneWrite);
    if (!removed) {
        if (!refused)
            d->error = failure;
        return false;
    }
    d->window.clear();
    QList<Record> rows;
    bool ok = d->reader.selectBeyond(&gone, false, false, 1, &rows, &d->error);
    if (ok && rows.isEmpty())
        ok = d->reader.selectBeyond(&gone, true, false, 1, &rows, &d->error);
    if (rows.isEmpty()) {
        d->clearCurrent();
    } else {
        d->setCurrent(rows.first());
        d->bof = d->eof = false;
    }
    emit dataChanged(nullptr);
    d->fire(events.afterDelete);
    d->fire(events.afterScroll);
    return ok;
}

bool Table::inputAccepted()
{
    return d->noInputHeld();
}

void Table::holdInput(QObject *owner, std::function<void()> refuse)
{
    d->heldInputs.removeIf([owner](const Private::HeldInput &held) { return held.owner.isNull() || held.owner == owner; });
    if (refuse)
        d->heldInputs.append({owner, std::move(refuse)});
}

void Table::noteTyping(QObject *owner, bool typing)
{
    d->typists.removeIf([owner](const QPointer<QObject> &typist) { return typist.isNull() || typist == owner; });
    if (!typing)
        return d->rereadLater();
    d->typists.append(owner);
    connect(owner, &QObject::destroyed, this, [this] { d->rereadLater(); });
}

} // namespace db
