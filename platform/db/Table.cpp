#include "platform/db/Table.h"

#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/ServerWait.h"
#include "platform/db/storage/SqliteError.h"
#include "platform/db/TablePrivate.h"
#include "platform/db/FieldFormat.h"

namespace db {

QStringList splitFieldNames(const QString &names)
{
    QStringList list;
    for (const QString &name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        list << name.trimmed();
    return list;
}

bool containsFieldName(const QStringList &names, const QString &name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

// --- Private helpers ---------------------------------------------------------------------------

bool Table::Private::fail(ErrorKind kind, const QString &message) const
{
    return fail(makeError(kind, message));
}

bool Table::Private::fail(const Error &e) const
{
    error = e;
    return false;
}

bool Table::Private::failNoField(const QString &name) const
{
    return fail(ErrorKind::FieldMissing, QStringLiteral("No existe el campo \"%1\" en la tabla \"%2\".").arg(name, fileName));
}

bool Table::Private::failBadValue(const QVariant &value, const QString &name) const
{
    return fail(ErrorKind::InvalidOperation,
                QStringLiteral("\"%1\" no es un valor válido para el campo %2.").arg(value.toString(), name));
}

// How a message names `record`: by its primary key ("de EDIFICIO 1, NUMERO 3"), or by its place
// in the table when it has none.
QString Table::Private::rowName(const Record &record) const
{
    QStringList key;
    for (const QString &name : declared ? declared->primaryKey : storedLayout.primaryKey) {
        const int index = valueIndex(name);
        const Field *f = index >= 0 && index < dataCount ? fields.at(index) : nullptr;
        if (!f)
            return QString::number(record.rowId);
        key << name + QLatin1Char(' ') + FieldFormat::text(f->type(), FieldCodec::fromStorage(f->type(), record.values.value(index)));
    }
    return key.isEmpty() ? QString::number(record.rowId) : QStringLiteral("de ") + key.join(QStringLiteral(", "));
}

bool Table::Private::checkOpen() const
{
    if (state != State::Inactive)
        return true;
    return fail(ErrorKind::InvalidOperation, QStringLiteral("La tabla \"%1\" no está abierta.").arg(fileName));
}

bool Table::Private::fire(const Handler &handler)
{
    if (!handler)
        return true;
    try {
        handler(*q);
    } catch (const Abort &abort) {
        return fail(ErrorKind::Aborted, abort.message);
    }
    return true;
}

int Table::Private::width() const
{
    return dataCount + int(hiddenKeys.size()) + int(extras.size());
}

int Table::Private::valueIndex(const QString &fieldName) const
{
    for (int i = 0; i < dataCount; ++i)
        if (fields.at(i)->name().compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    for (int i = 0; i < hiddenKeys.size(); ++i)
        if (hiddenKeys.at(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            return dataCount + i;
    return -1;
}

// The storage form of `value` for the column at `index` (a data field or a hidden key).
QVariant Table::Private::storageFor(int index, const QVariant &value, bool *ok) const
{
    const FieldDef *def = index < dataCount ? &layout.fields.at(index)
                                            : storedLayout.field(hiddenKeys.at(index - dataCount));
    return FieldCodec::toStorage(def ? def->type : FieldType::String, value, ok);
}

// --- Set-up --------------------------------------------------------------------------------------

Table::Table(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
}

Table::~Table()
{
    for (const QMetaObject::Connection &c : std::as_const(d->masterConnections))
        disconnect(c);
    // Calculated and lookup fields are owned through `extras`: they join `fields` only when the
    // table opens, and a table that never opened still owns them.
    for (Field *f : std::as_const(d->fields))
        if (f->kind() == Field::Kind::Data)
            delete f;
    for (const Private::Extra &extra : std::as_const(d->extras))
        delete extra.field;
}

void Table::setDatabase(std::shared_ptr<Database> database)
{
    Q_ASSERT(!isOpen());
    disconnect(d->rollbackConnection);
    disconnect(d->reconnectConnection);
    disconnect(d->freedConnection);
    d->database = std::move(database);
    // After a rolled back operation the shown row is read again, so no window keeps showing
    // what was undone. An insert or edit begun inside the rolled back scope belonged to it: left
    // pending, the next move or refresh would post it on its own, outside any operation. One
    // begun before the scope (what the user is typing) keeps its buffer.
    if (d->database)
        d->rollbackConnection = connect(d->database.get(), &Database::rolledBack, this, [this] {
            const bool pending = d->state == State::Edit || d->state == State::Insert;
            if (pending && d->pendingScope != 0 && d->pendingScope == d->database->scopeNumber())
                cancel();
            // What the user typed and the operation posted, which the lost commit may have stored,
            // is typed again and waits for the server, rather than vanish and be typed twice.
            if (d->state == State::Browse && d->typedInScope && d->typedInScope->scope == d->database->scopeNumber()
                && d->database->lastCommitUnknown())
                return d->putBackTypedRow();
            // The operation undone tells its own failure, the read that came with it included.
            if (d->state == State::Browse) {
                d->showRowBeforeScope();
                d->resync(false);
            }
        });
    // What a table shows while the server is away stays, read before; once a new connection
    // answers, it is read again (after the operation that reconnected, not inside it), and not
    // while the user is typing into its row: that would take the text being typed.
    if (d->database)
        d->reconnectConnection = connect(d->database.get(), &Database::reconnected, this, [this] {
            if (!isOpen())
                return;
            d->rereadDue = true;
            d->rereadWhenFree();
        }, Qt::QueuedConnection);
    // A read given up because another session held the table is read again once the tables are
    // free, by itself: nobody need refresh the window. Nothing is waited for then: the program
    // reads on its own, and a table held again fails the read at once (and is watched again).
    if (d->database)
        d->freedConnection = connect(d->database.get(), &Database::tablesFreed, this, [this] {
            if (!isOpen() || !d->reader.takeMissedHeldTable())
                return;
            const ServerWait::NoLockWait noWait;
            d->rereadDue = true;
            d->rereadWhenFree();
        }, Qt::QueuedConnection);
}

std::shared_ptr<Database> Table::database() const
{
    return d->database;
}

void Table::setTableName(const QString &fileName)
{
    Q_ASSERT(!isOpen());
    d->fileName = fileName;
}

QString Table::tableName() const
{
    return d->fileName;
}

void Table::setLayout(const TableLayout &layout)
{
    Q_ASSERT(!isOpen());
    d->declared = layout;
    if (d->fileName.isEmpty())
        d->fileName = layout.name;
}

const TableLayout &Table::layout() const
{
    return d->layout;
}

Field *Table::addCalculatedField(const QString &name, FieldType type, int size)
{
    Q_ASSERT(!isOpen());
    Field *field = new Field(this, -1, FieldDef{name, type, size, false}, Field::Kind::Calculated);
    Private::Extra extra;
    extra.field = field;
    d->extras.append(extra);
    d->fieldsByName.clear();
    return field;
}

Field *Table::addLookupField(const QString &name, FieldType type, int size, const QString &keyFields,
                             Table *lookupTable, const QString &lookupKeyFields, const QString &resultField)
{
    Q_ASSERT(!isOpen());
    Field *field = new Field(this, -1, FieldDef{name, type, size, false}, Field::Kind::Lookup);
    Private::Extra extra;
    extra.field = field;
    extra.lookup.keyFields = splitFieldNames(keyFields);
    extra.lookup.table = lookupTable;
    extra.lookup.lookupKeyFields = splitFieldNames(lookupKeyFields);
    extra.lookup.resultField = resultField;
    d->extras.append(extra);
    d->fieldsByName.clear();
    return field;
}

// --- Opening -------------------------------------------------------------------------------------

bool Table::open()
{
    if (isOpen())
        return true;
    if (!d->database)
        return d->fail(ErrorKind::Io, QStringLiteral("La tabla \"%1\" no tiene origen de datos.").arg(d->fileName));
    // On a server, asking whether the layouts changed is a round trip of its own: a layout kept
    // from an earlier opening is opened on at once, and the question goes with the first read.
    std::optional<TableLayout> stored = d->database->keptLayout(d->fileName);
    const bool onKept = stored.has_value();
    if (!onKept) {
        // The message of a missing table names the table file as the program gave it; a table
        // whose name could not be looked for says why.
        Error lookup;
        stored = d->database->layout(d->fileName, &lookup);
        if (!stored)
            return d->fail(lookup.kind == ErrorKind::TableMissing ? missingTableError(d->fileName) : lookup);
    }
    TableLayout layout = *stored;
    if (d->declared) {
        layout.fields = d->declared->fields;
        for (const FieldDef &f : std::as_const(layout.fields))
            if (!stored->field(f.name))
                return d->fail(ErrorKind::FieldMissing,
                               QStringLiteral("La tabla \"%1\" no tiene el campo \"%2\".").arg(d->fileName, f.name));
        for (const IndexDef &index : std::as_const(d->declared->indexes))
            if (std::none_of(layout.indexes.cbegin(), layout.indexes.cend(), [&](const IndexDef &i) {
                    return i.name.compare(index.name, Qt::CaseInsensitive) == 0;
                }))
                layout.indexes.append(index);
        if (layout.primaryKey.isEmpty())
            layout.primaryKey = d->declared->primaryKey;
    }
    d->storedLayout = *stored;
    d->layout = layout;

    // Data fields keep their objects from one opening to the next, so pointers stay valid.
    d->fieldsByName.clear();
    QList<Field *> dataFields;
    for (int i = 0; i < layout.fields.size(); ++i) {
        const FieldDef &def = layout.fields.at(i);
        Field *field = findField(def.name);
        if (field && field->kind() == Field::Kind::Data) {
            d->fields.removeOne(field);
            field->m_def = def;
            field->m_index = i;
        } else {
            field = new Field(this, i, def, Field::Kind::Data);
        }
        dataFields << field;
    }
    for (Field *old : std::as_const(d->fields))
        if (old->kind() == Field::Kind::Data)
            delete old;
    d->fields = dataFields;
    d->dataCount = int(dataFields.size());
    d->hiddenKeys.clear();
    auto hideKey = [&](const QString &name) {
        if (!layout.field(name) && !containsFieldName(d->hiddenKeys, name))
            d->hiddenKeys << name;
    };
    for (const QString &name : std::as_const(layout.primaryKey))
        hideKey(name);
    for (const IndexDef &index : std::as_const(layout.indexes))
        for (const QString &name : index.fields)
            hideKey(name);
    for (int i = 0; i < d->extras.size(); ++i) {
        d->extras[i].field->m_index = d->dataCount + int(d->hiddenKeys.size()) + i;
        d->fields << d->extras.at(i).field;
    }
    for (Field *f : std::as_const(d->fields))
        if (!d->fieldsByName.contains(f->name().toCaseFolded())) {
            d->fieldsByName.insert(f->name().toCaseFolded(), f);
            d->fieldsByName.insert(f->name(), f);
        }
    for (Private::Extra &extra : d->extras) {
        extra.keys.clear();
        for (const QString &name : std::as_const(extra.lookup.keyFields))
            extra.keys << findField(name);
        const Field *only = extra.keys.size() == 1 ? extra.keys.first() : nullptr;
        extra.lookup.keptByNumber = only && (only->type() == FieldType::SmallInt || only->type() == FieldType::Integer
                                             || only->type() == FieldType::AutoInc);
        extra.lookup.byNumber.clear();
        extra.lookup.byText.clear();
    }

    QStringList columns;
    for (const FieldDef &f : std::as_const(layout.fields))
        columns << f.name;
    d->reader = RowReader(d->database.get(), stored->name, columns + d->hiddenKeys, d->width());
    d->writer.emplace(d->database.get(), stored->name, layout.fields);
    if (!d->resolveOrder())
        return false;
    if (!d->filterText.trimmed().isEmpty() && !d->compileFilter(d->filterText, &d->filterSql))
        return false;

    d->state = State::Browse;
    d->refusals.clear();
    d->applyMaster();
    d->applyView();
    std::optional<bool> layoutsChanged = false;
    const bool read = onKept ? d->database->readConfirmingLayouts([this] { return d->readEnd(false, true); }, &layoutsChanged)
                             : d->readEnd(false, true);
    if (!read || layoutsChanged != false)
        d->state = State::Inactive;
    // Rows read on a layout that changed meanwhile are read again on the new one. A read that
    // failed before the question was answered tells its own failure: asking again would wait again.
    if (layoutsChanged.value_or(read)) {
        d->error = Error();
        d->clearCurrent();
        d->window.clear();
        return open();
    }
    if (!read)
        return false;
    emit stateChanged();
    emit dataChanged(nullptr);
    d->fire(events.afterScroll);
    return true;
}

void Table::close()
{
    if (!isOpen())
        return;
    if (d->state == State::Edit || d->state == State::Insert)
        cancel();
    d->state = State::Inactive;
    d->rereadDue = false;
    d->ranged = false; // a range belongs to the open cursor, as in the engine
    d->clearCurrent();
    d->window.clear();
    ++d->viewGeneration;
    d->writer.reset();
    emit stateChanged();
    emit dataChanged(nullptr);
}

bool Table::isOpen() const
{
    return d->state != State::Inactive;
}

Table::State Table::state() const
{
    return d->state;
}

const Error &Table::lastError() const
{
    return d->error;
}

// --- Fields --------------------------------------------------------------------------------------

int Table::fieldCount() const
{
    return int(d->fields.size());
}

Field *Table::field(int index) const
{
    return d->fields.value(index);
}

Field *Table::findField(const QString &name) const
{
    if (!d->fieldsByName.isEmpty()) {
        // Programs mostly spell a name as the table does: that needs no folding.
        const auto exact = d->fieldsByName.constFind(name);
        return exact != d->fieldsByName.cend() ? *exact : d->fieldsByName.value(name.toCaseFolded());
    }
    for (Field *f : std::as_const(d->fields))
        if (f->name().compare(name, Qt::CaseInsensitive) == 0)
            return f;
    for (const Private::Extra &extra : std::as_const(d->extras))
        if (extra.field->name().compare(name, Qt::CaseInsensitive) == 0)
            return extra.field;
    return nullptr;
}

Field *Table::fieldByName(const QString &name) const
{
    Field *f = findField(name);
    if (!f)
        d->failNoField(name);
    return f;
}

bool Table::isModified() const
{
    return !d->modified.isEmpty();
}

// --- Data-aware controls -------------------------------------------------------------------------

void Table::disableControls()
{
    ++d->disableCount;
}

void Table::enableControls()
{
    if (d->disableCount > 0 && --d->disableCount == 0)
        emit controlsEnabled();
}

bool Table::controlsDisabled() const
{
    return d->disableCount > 0;
}

bool Table::flushBuffers()
{
    return d->checkOpen();
}

} // namespace db
