#include "platform/db/storage/FieldCodec.h"
#include "platform/db/TablePrivate.h"

#include <algorithm>

namespace db {

// --- Private: the cursor -------------------------------------------------------------------------

const Record &Table::Private::activeRecord() const
{
    static const Record none;
    if (calcRecord)
        return *calcRecord;
    if (state == State::Edit || state == State::Insert)
        return buffer;
    return hasCurrent ? current : none;
}

void Table::Private::setCurrent(const Record &record)
{
    current = calculated(record);
    hasCurrent = true;
    failedForward = failedBackward = false;
}

void Table::Private::clearCurrent()
{
    current = Record();
    hasCurrent = false;
    bof = eof = true;
    failedForward = failedBackward = false;
}

bool Table::Private::noteMove(bool moved, bool backward, bool both)
{
    if (!moved) {
        failedForward = both || !backward;
        failedBackward = both || backward;
    }
    return moved;
}

// Stands on the first (last) row of the view, from a window read from its start (or its end), or
// from the window that already holds it while nothing changed since it was read. No events.
bool Table::Private::readEnd(bool fromEnd, bool commitsLookedFor)
{
    // Only a window that holds this end needs the version before it reads; any other read looks
    // for another program's commits in its own round trip.
    const bool mayHold = !window.isEmpty() && (fromEnd ? windowHoldsEnd : windowHoldsStart);
    const bool held = mayHold && windowVersion == (commitsLookedFor ? database->tableVersion(storedLayout.name) : freshVersion());
    if (!held) {
        QList<Record> rows;
        const int asked = firstWindow();
        const auto read = [&] { return reader.selectBeyond(nullptr, fromEnd, false, asked, &rows, &error); };
        if (!(commitsLookedFor ? read() : database->readNotingCommits(read)))
            return false;
        window = rows;
        windowVersion = database->tableVersion(storedLayout.name);
        windowAsked = asked;
        windowBackward = fromEnd;
        const bool wholeView = rows.size() < asked;
        windowHoldsStart = !fromEnd || wholeView;
        windowHoldsEnd = fromEnd || wholeView;
    }
    position = 0;
    if (window.isEmpty()) {
        clearCurrent();
        windowPos = -1;
        return true;
    }
    windowPos = fromEnd ? int(window.size()) - 1 : 0;
    setCurrent(window.at(windowPos));
    if (!fromEnd)
        knowPosition(1);
    bof = !fromEnd;
    eof = fromEnd;
    return true;
}

// The version of this table's rows, once another program's commit has been looked for.
quint64 Table::Private::freshVersion() const
{
    database->dataVersion();
    return database->tableVersion(storedLayout.name);
}

// One row forward (back), from the window while it is fresh, else from the database by key.
// Fresh means no write to this table, no write of unknown tables and no rollback of this process
// since the window was read: a loop that writes other tables as it walks this one keeps reading
// from its window. Another program's commit is looked for (a statement and a file lock) only when
// rows are read from the file anyway, so it shows at the next window or refresh, as it would in the
// engine's own buffers.
Table::Private::Step Table::Private::step(bool backward)
{
    if (!hasCurrent)
        return Step::AtEdge;
    const int next = windowPos + (backward ? -1 : 1);
    const int here = knownPosition();
    const bool inWindow = windowPos >= 0 && next >= 0 && next < window.size();
    if (inWindow && windowVersion == database->tableVersion(storedLayout.name)) {
        windowPos = next;
        current = window.at(next);
    } else {
        // On the window's last row where the view ends too: nothing new beyond it, nothing to read.
        const bool onViewEdge = !window.isEmpty() && windowPos == (backward ? 0 : int(window.size()) - 1)
            && (backward ? windowHoldsStart : windowHoldsEnd);
        if (onViewEdge && windowVersion == freshVersion())
            return Step::AtEdge;
        const int asked = nextWindowSize(backward, inWindow);
        // Another program's commit is looked for with the read, in its round trip.
        QList<Record> rows;
        if (!database->readNotingCommits([&] { return reader.selectBeyond(&current, backward, false, asked, &rows, &error); }))
            return Step::Failed;
        if (rows.isEmpty())
            return Step::AtEdge;
        window = rows;
        windowVersion = database->tableVersion(storedLayout.name);
        windowAsked = asked;
        windowBackward = backward;
        // Fewer rows than asked for: the read went as far as the view goes.
        windowHoldsStart = backward && rows.size() < asked;
        windowHoldsEnd = !backward && rows.size() < asked;
        windowPos = backward ? int(rows.size()) - 1 : 0;
        current = rows.at(windowPos);
    }
    position = here ? here + (backward ? -1 : 1) : 0;
    return Step::Moved;
}

// A walk that left its window where the window's read went on reads further at once.
int Table::Private::nextWindowSize(bool backward, bool inWindow) const
{
    const bool walkGoesOn = !inWindow && !window.isEmpty() && windowBackward == backward
        && windowPos == (backward ? 0 : int(window.size()) - 1);
    const bool largeValues = std::any_of(layout.fields.cbegin(), layout.fields.cend(), [](const FieldDef &field) {
        return field.type == FieldType::Memo || field.type == FieldType::FormattedMemo || field.type == FieldType::Graphic
            || field.type == FieldType::Blob;
    });
    if (!walkGoesOn)
        return firstWindow();
    return std::min(2 * windowAsked, largeValues ? WindowSize : LongestWindow);
}

int Table::Private::jump(bool backward, int distance)
{
    const int here = knownPosition();
    QList<Record> rows;
    if (!reader.selectAt(current, backward, distance, &rows, &error))
        return 0;
    window.clear();
    if (!rows.isEmpty()) {
        current = rows.first();
        position = here ? here + (backward ? -distance : distance) : 0;
        return distance;
    }
    // Past the edge: stand on the last (first) row, having moved over every row up to it.
    const int passed = reader.countBeyond(current, backward, &error);
    if (passed < 0 || !readEnd(!backward))
        return 0;
    if (backward)
        knowPosition(1);
    else if (here)
        knowPosition(here + passed);
    return passed;
}

void Table::Private::settle()
{
    setCurrent(current);
}

void Table::Private::knowPosition(int recNo)
{
    position = recNo;
    positionVersion = database->knownDataVersion();
}

int Table::Private::knownPosition() const
{
    return positionVersion == database->knownDataVersion() ? position : 0;
}

// Reads the current row again (or the next one of the view when it is gone, or the last one),
// without events. A read that fails keeps the row read before and is reported (rereadFailed): a
// row that could not be read is not a row that is gone.
bool Table::Private::resync(bool reported)
{
    rereadDue = false;
    window.clear();
    position = 0;
    // The read again after a failed operation, while the server is known away, would only fail
    // as the operation did, every open table after the other, long enough on a loaded machine for
    // the next attempt to fall due and be paid inside the failure: the row read before stays, read
    // again once a new connection answers (reconnected) or by the table's next read.
    if (!reported && database->serverKnownAway()) {
        emit q->dataChanged(nullptr);
        return false;
    }
    database->dataVersion(); // so the windows of other objects notice another program's commit too
    bool ok = true;
    if (hasCurrent) {
        Error failure;
        std::optional<Record> row = reader.fetch(current.rowId, true, &failure);
        QList<Record> rows;
        ok = !failure.isError();
        if (!row && ok && (ok = reader.selectBeyond(&current, false, true, 1, &rows, &failure)) && !rows.isEmpty())
            row = rows.first();
        if (row) {
            setCurrent(*row);
            emit q->dataChanged(nullptr);
            return true;
        }
        if (!ok)
            error = failure;
    }
    ok = ok && readEnd(hasCurrent);
    emit q->dataChanged(nullptr);
    if (!ok && reported)
        emit q->rereadFailed(error);
    return ok;
}

void Table::Private::rereadWhenFree()
{
    typists.removeIf([](const QPointer<QObject> &typist) { return typist.isNull(); });
    if (!rereadDue || !typists.isEmpty())
        return;
    if (state == State::Browse) {
        resync();
        return;
    }
    // An edit whose post lost the connection shows what other programs changed in its row
    // meanwhile; its next post decides again inside its own transaction.
    if (state == State::Edit && rebaseDue && !database->inTransaction() && rebaseEdit(nullptr)
        && std::exchange(rebasedUnshown, false))
        emit q->dataChanged(nullptr);
}

void Table::Private::rereadLater()
{
    if (rereadDue)
        QMetaObject::invokeMethod(q, [this] { rereadWhenFree(); }, Qt::QueuedConnection);
}

QVariantList Table::Private::identity(const Record &record) const
{
    QVariantList key;
    for (const QString &name : std::as_const(layout.primaryKey)) {
        const int index = valueIndex(name);
        if (index >= 0)
            key << record.values.value(index);
    }
    return key.isEmpty() ? record.values.mid(0, dataCount) : key;
}

// To the first (last) row of the view, with the scroll events.
bool Table::Private::scrollToEnd(bool fromEnd)
{
    if (!checkOpen() || !checkBrowseMode() || !fire(q->events.beforeScroll) || !readEnd(fromEnd))
        return false;
    emit q->dataChanged(nullptr);
    fire(q->events.afterScroll);
    return true;
}

// Moves to `record` with the scroll events.
bool Table::Private::scrollTo(const Record &record)
{
    if (!fire(q->events.beforeScroll))
        return false;
    setCurrent(record);
    window.clear();
    position = 0;
    bof = eof = false;
    emit q->dataChanged(nullptr);
    fire(q->events.afterScroll);
    return true;
}

// --- Navigation ----------------------------------------------------------------------------------

bool Table::first()
{
    return d->noteMove(d->scrollToEnd(false), false, true);
}

bool Table::last()
{
    return d->noteMove(d->scrollToEnd(true), true, true);
}

bool Table::next()
{
    return moveBy(1) == 1 || !d->error.isError();
}

bool Table::prior()
{
    return moveBy(-1) == 1 || !d->error.isError();
}

int Table::moveBy(int distance)
{
    const int moved = d->move(distance);
    d->noteMove(moved == std::abs(distance) || !d->error.isError(), distance < 0);
    return moved;
}

int Table::Private::move(int distance)
{
    error = Error();
    if (!checkOpen() || !checkBrowseMode())
        return 0;
    const bool backward = distance < 0;
    if (distance == 0 || (backward ? bof : eof) || !fire(q->events.beforeScroll))
        return 0;
    int moved = 0;
    const int far = std::abs(distance);
    if (far > WindowSize) {
        // A long way: one read for the row there, none for the rows between.
        moved = jump(backward, far);
        bof = eof = false;
        if (moved < far && !error.isError())
            (backward ? bof : eof) = true;
    }
    while (far <= WindowSize && moved < far) {
        const Private::Step result = step(backward);
        if (result == Private::Step::Failed)
            break;
        if (result == Private::Step::AtEdge) {
            (backward ? bof : eof) = true;
            break;
        }
        ++moved;
        bof = eof = false;
    }
    if (moved > 0)
        settle();
    emit q->dataChanged(nullptr);
    fire(q->events.afterScroll);
    return moved;
}

bool Table::eof() const
{
    return d->eof || d->failedForward;
}

bool Table::bof() const
{
    return d->bof || d->failedBackward;
}

bool Table::isEmpty() const
{
    return !d->hasCurrent && d->state != State::Insert;
}

int Table::recordCount()
{
    if (!d->checkOpen())
        return -1;
    return d->reader.count({}, &d->error);
}

int Table::recNo()
{
    if (!isOpen() || !d->hasCurrent || d->state == State::Insert)
        return -1;
    if (const int known = d->knownPosition())
        return known;
    const int before = d->reader.countBeyond(d->current, true, &d->error);
    if (before < 0)
        return -1;
    d->knowPosition(before + 1);
    return before + 1;
}

bool Table::setRecNo(int recNo)
{
    if (!d->checkOpen() || !d->checkBrowseMode())
        return false;
    QList<Record> rows;
    const int here = d->knownPosition();
    // Near a known position, counted from there; otherwise from the start of the view.
    const bool near = here && d->hasCurrent && recNo > 0 && std::abs(recNo - here) <= Private::WindowSize;
    const bool ok = !near         ? d->reader.select({}, false, 1, recNo - 1, &rows, &d->error)
        : recNo == here ? (rows = {d->current}, true)
                        : d->reader.selectAt(d->current, recNo < here, std::abs(recNo - here), &rows, &d->error);
    if (!ok)
        return false;
    if (rows.isEmpty())
        return d->fail(ErrorKind::InvalidOperation, QStringLiteral("No existe el registro número %1.").arg(recNo));
    if (!d->scrollTo(rows.first()))
        return false;
    d->knowPosition(recNo);
    return true;
}

Table::Bookmark Table::bookmark() const
{
    if (!d->hasCurrent || d->state == State::Insert)
        return {};
    return {d->current.rowId, d->identity(d->current)};
}

bool Table::gotoBookmark(const Bookmark &bookmark)
{
    if (!d->checkOpen() || !d->checkBrowseMode())
        return false;
    d->error = Error();
    const std::optional<Record> row = d->reader.fetch(bookmark.rowId, true, &d->error);
    if (!row && d->error.isError())
        return false;
    if (!row || (!bookmark.key.isEmpty() && d->identity(*row) != bookmark.key))
        return d->fail(ErrorKind::InvalidOperation, QStringLiteral("El registro marcado ya no existe."));
    return d->scrollTo(*row);
}

bool Table::refresh()
{
    return d->checkOpen() && d->checkBrowseMode() && d->resync();
}

QList<QVariantList> Table::rows(int recNo, int count)
{
    QList<QVariantList> result;
    QList<Record> records;
    if (!d->checkOpen() || !d->reader.select({}, false, count, recNo - 1, &records, &d->error))
        return result;
    for (const Record &record : std::as_const(records)) {
        const Record row = d->calculated(record);
        QVariantList values;
        for (const Field *f : std::as_const(d->fields))
            values << d->storedValue(*f, row);
        result << values;
    }
    return result;
}

} // namespace db
