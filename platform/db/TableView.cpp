/*
 * Decides which rows of a table are visible and in what order, and moves the current row when that
 * changes. Order, range, filter and master link are kept as separate settings; applyView joins
 * them into one SQL condition for the reader, and enterView then goes to the first row of the
 * result. The order must be resolved first, because range bounds and master values are matched
 * against its fields. Signals from the master end in masterChanged, which runs applyMaster,
 * applyView and enterView in that sequence.
 */
#include "platform/db/TablePrivate.h"

namespace db {

// --- Private: order, range, filter and master link make the view ---------------------------------

bool Table::Private::keyValues(const QVariantList &values, QVariantList *key) const
{
    const KeyOrder &order = reader.order();
    key->clear();
    // The shorter list decides: three values under a two-field order give two key entries, and a
    // single value gives a leading part of the key. When a value is refused, `key` is left
    // incomplete.
    for (int i = 0; i < values.size() && i < order.fieldCount(); ++i) {
        bool ok = true;
        const QString &name = order.columns().at(i).name;
        *key << storageFor(valueIndex(name), values.at(i), &ok);
        if (!ok)
            return failBadValue(values.at(i), name);
    }
    return true;
}

// Field names win over an index name; with neither set, the primary key orders the rows. The
// reader gets the new order only after every name is found, so a failure leaves it on the order it
// had.
bool Table::Private::resolveOrder()
{
    QList<KeyOrder::Column> columns;
    bool descending = false;
    QStringList names;
    if (!indexFieldNames.isEmpty()) {
        names = indexFieldNames;
        for (const QString &name : names)
            columns.append({name, false, false});
    } else if (indexName.isEmpty()) {
        names = layout.primaryKey;
        for (const QString &name : names)
            columns.append({name, false, false});
    } else {
        const auto found = std::find_if(layout.indexes.cbegin(), layout.indexes.cend(), [this](const IndexDef &i) {
            return i.name.compare(indexName, Qt::CaseInsensitive) == 0;
        });
        if (found == layout.indexes.cend())
            return fail(ErrorKind::InvalidOperation,
                        QStringLiteral("No existe el índice \"%1\" en la tabla \"%2\".").arg(indexName, fileName));
        names = found->fields;
        descending = found->descending;
        for (const QString &name : names)
            columns.append({name, found->descending, found->caseInsensitive});
    }
    QList<int> keyFields;
    for (const QString &name : names) {
        const int index = valueIndex(name);
        if (index < 0)
            return failNoField(name);
        keyFields << index;
    }
    reader.setOrder(KeyOrder(columns, descending), keyFields);
    return true;
}

bool Table::Private::compileFilter(const QString &text, SqlFragment *sql) const
{
    Error e;
    const std::optional<FilterExpression> expression = FilterExpression::parse(text, &e);
    if (!expression)
        return fail(e);
    // Parsing checked only the grammar; names and value kinds are checked here against the layout.
    // `sql` is written only when both steps succeed.
    std::optional<SqlFragment> condition = expression->toSql(storedLayout, &e);
    if (!condition)
        return fail(e);
    *sql = std::move(*condition);
    return true;
}

// A new order keeps the current row (a detail goes back to its first row) and drops the range.
bool Table::Private::changeOrder(const QString &name, const QStringList &fieldNames)
{
    if (!checkBrowseMode())
        return false;
    const QString oldName = indexName;
    const QStringList oldFields = indexFieldNames;
    indexName = name;
    indexFieldNames = fieldNames;
    if (state == State::Inactive)
        return true;
    if (!resolveOrder()) {
        // Copied because resolving the old order again may overwrite `error`.
        const Error refused = error;
        indexName = oldName;
        indexFieldNames = oldFields;
        resolveOrder();
        return fail(refused);
    }
    // The bounds were given for the fields of the old order and mean nothing under a new one.
    ranged = false;
    if (master) {
        applyMaster();
        return enterView(applyView());
    }
    applyView();
    // Without a master no move is made, so only the edge flags are reset: both false with a
    // current row, both true without one.
    bof = eof = !hasCurrent;
    emit q->dataChanged(nullptr);
    return true;
}

// Returns whether the condition, its values or the sort text differ from the view applied last.
// The window and position are reset even when nothing differs.
bool Table::Private::applyView()
{
    SqlFragment view;
    if (filtered)
        view = filterSql;
    if (ranged)
        view = view && reader.order().beyond(rangeStart, false, true) && reader.order().beyond(rangeEnd, true, true);
    // `1 = 0` holds for no row, so an unusable master value gives an empty detail, not an
    // unrestricted one.
    if (master)
        view = view && (masterUnmatched ? SqlFragment{QStringLiteral("1 = 0"), {}} : reader.order().equalTo(masterValues));
    reader.setView(view);
    window.clear();
    position = 0;
    const QString order = reader.order().orderBy(false);
    if (view.sql == appliedView.sql && view.values == appliedView.values && order == appliedOrder)
        return false;
    appliedView = view;
    appliedOrder = order;
    ++viewGeneration;
    return true;
}

// Returns true only when there is a first row. Otherwise the old row is dropped only if the view
// changed while browsing.
bool Table::Private::enterView(bool changed)
{
    if (q->first())
        return true;
    if (changed && state == State::Browse) {
        clearCurrent();
        window.clear();
        emit q->dataChanged(nullptr);
    }
    return false;
}

// The master's current values of the link fields, in the storage forms of this object's
// leading index fields.
void Table::Private::applyMaster()
{
    Table *masterTable = master ? master->table() : nullptr;
    QVariantList values;
    for (const QString &name : std::as_const(masterFields)) {
        // A missing field or a closed master still adds an invalid QVariant, so later values keep
        // their place in the key.
        Field *source = masterTable && masterTable->isOpen() ? masterTable->findField(name) : nullptr;
        values << (source ? source->value() : QVariant());
    }
    // A master value that cannot be a value of the detail's field links to no row.
    masterUnmatched = !keyValues(values, &masterValues);
}

void Table::Private::masterChanged()
{
    if (state == State::Inactive || !master)
        return;
    const QVariantList before = masterValues;
    const bool wasUnmatched = masterUnmatched;
    applyMaster();
    // Equal link values end here, so the detail keeps its row: a master moving between two rows
    // that both hold 7 changes nothing.
    if (before == masterValues && wasUnmatched == masterUnmatched)
        return;
    if (!checkBrowseMode())
        return;
    enterView(applyView());
}

// --- Indexes -------------------------------------------------------------------------------------

bool Table::setIndexName(const QString &indexName)
{
    // The empty list clears the field names, which would otherwise win over the index name.
    return d->changeOrder(indexName, {});
}

QString Table::indexName() const
{
    return d->indexName;
}

bool Table::setIndexFieldNames(const QString &fieldNames)
{
    return d->changeOrder(QString(), splitFieldNames(fieldNames));
}

QStringList Table::indexFieldNames() const
{
    QStringList names;
    // Read from the reader, so these are the fields in force even when an index or the primary key
    // chose them.
    const KeyOrder &order = d->reader.order();
    for (int i = 0; i < order.fieldCount(); ++i)
        names << order.columns().at(i).name;
    return names;
}

QStringList Table::indexNames() const
{
    QStringList names;
    for (const IndexDef &index : std::as_const(d->layout.indexes))
        names << index.name;
    return names;
}

// --- Filters -------------------------------------------------------------------------------------

bool Table::setFilter(const QString &text)
{
    SqlFragment sql;
    if (isOpen() && !text.trimmed().isEmpty() && !d->compileFilter(text, &sql))
        return false;
    // A closed table is tested for grammar only; field names are not looked up here.
    if (!isOpen() && !FilterExpression::parse(text, &d->error))
        return false;
    if (isOpen() && !d->checkBrowseMode())
        return false;
    d->filterText = text;
    d->filterSql = sql;
    if (!isOpen() || !d->filtered)
        return true;
    return d->enterView(d->applyView());
}

QString Table::filter() const
{
    return d->filterText;
}

bool Table::setFiltered(bool filtered)
{
    if (d->filtered == filtered)
        return true;
    if (isOpen() && !d->checkBrowseMode())
        return false;
    d->filtered = filtered;
    if (!isOpen())
        return true;
    return d->enterView(d->applyView());
}

bool Table::isFiltered() const
{
    return d->filtered;
}

quint64 Table::viewGeneration() const
{
    return d->viewGeneration;
}

// --- Master-detail link --------------------------------------------------------------------------

void Table::setMasterSource(DataSource *source)
{
    // The old master's signals must go first, or it would keep moving this table.
    for (const QMetaObject::Connection &c : std::as_const(d->masterConnections))
        disconnect(c);
    d->masterConnections.clear();
    d->master = source;
    // The link follows the master's table directly, not its data source: a master whose
    // controls are disabled still moves its details, so business loops see matching rows.
    if (source && source->table()) {
        Table *masterTable = source->table();
        d->masterConnections << connect(masterTable, &Table::dataChanged, this, [this](Field *field) {
            // A null field stands for more than one field's change; a named one matters only if it
            // is a link field.
            if (!field || containsFieldName(d->masterFields, field->name()))
                d->masterChanged();
        });
        // Link values are read only from an open master, so its opening or closing can change
        // them.
        d->masterConnections << connect(masterTable, &Table::stateChanged, this, [this] { d->masterChanged(); });
    }
    if (isOpen()) {
        d->applyMaster();
        d->enterView(d->applyView());
    }
}

DataSource *Table::masterSource() const
{
    return d->master;
}

void Table::setMasterFields(const QString &fieldNames)
{
    d->masterFields = splitFieldNames(fieldNames);
    if (isOpen() && d->master) {
        d->applyMaster();
        d->enterView(d->applyView());
    }
}

} // namespace db
