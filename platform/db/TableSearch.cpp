/*
 * Finds rows by key or by field values, narrows the view to a key range, and answers single values
 * without moving the cursor. The moving searches first check the table's state, then turn their
 * values into an SqlFragment, read one matching row through findFirst() and hand it to scrollTo().
 * The range methods instead change the stored range and rebuild the view. A miss and a failed read
 * both come back as false or null, so the shared error and the ok flags tell them apart.
 */
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/SpanishCollation.h"
#include "platform/db/TablePrivate.h"
#include "platform/db/sql/HighestStored.h"

namespace db {

// --- Private: searching --------------------------------------------------------------------------

bool Table::Private::findFirst(const SqlFragment &condition, Record *found, bool *ok)
{
    QList<Record> rows;
    *ok = reader.select(condition, false, 1, 0, &rows, &error);
    if (!*ok || rows.isEmpty())
        return false;
    *found = rows.first();
    return true;
}

// Rows whose `fieldNames` equal `values` (texts by prefix or without regard to case as asked).
SqlFragment Table::Private::matchCondition(const QStringList &fieldNames, const QVariantList &values,
                                           LocateOptions options, bool *ok) const
{
    *ok = true;
    // Stays empty when no field is named, and is also what a failure returns, so callers must test
    // ok before searching with it.
    SqlFragment condition;
    for (int i = 0; i < fieldNames.size(); ++i) {
        // Looked up among all stored columns, so a search may name one this object does not read.
        const FieldDef *def = storedLayout.field(fieldNames.at(i));
        if (!def) {
            *ok = failNoField(fieldNames.at(i));
            return {};
        }
        const QVariant value = FieldCodec::toStorage(def->type, values.value(i), ok);
        if (!*ok) {
            failBadValue(values.value(i), def->name);
            return {};
        }
        const QString column = Database::quoted(def->name);
        const bool text = isText(def->type);
        const QString collate = text && options.testFlag(CaseInsensitive) ? QStringLiteral(" COLLATE ") + QLatin1String(SpanishCollation::Search) : QString();
        // In SQL, "= NULL" is true for no row, so a null value needs its own test.
        if (value.isNull())
            condition = condition && SqlFragment{column + QStringLiteral(" IS NULL"), {}};
        else if (text && options.testFlag(PartialKey))
            condition = condition && SqlFragment{QStringLiteral("substr(%1, 1, ?) = ?%2").arg(column, collate),
                                                 {value.toString().size(), value}};
        else
            condition = condition && SqlFragment{column + QStringLiteral(" = ?") + collate, {value}};
    }
    return condition;
}

// --- Ranges and searches -------------------------------------------------------------------------

bool Table::setRange(const QVariantList &start, const QVariantList &end)
{
    QVariantList from, to;
    // Both bounds are converted into locals first, so a value that does not fit leaves the former
    // range in place.
    if (!d->checkOpen() || !d->keyValues(start, &from) || !d->keyValues(end, &to) || !d->checkBrowseMode())
        return false;
    d->ranged = true;
    d->rangeStart = from;
    d->rangeEnd = to;
    return d->enterView(d->applyView());
}

bool Table::cancelRange()
{
    if (!d->checkOpen() || !d->checkBrowseMode())
        return false;
    d->ranged = false;
    return d->enterView(d->applyView());
}

bool Table::findKey(const QVariantList &values)
{
    d->error = Error();
    QVariantList key;
    if (!d->checkOpen() || !d->keyValues(values, &key) || !d->checkBrowseMode())
        return false;
    Record found;
    bool ok = true;
    // The key may cover only the leading fields of the order; the first row that matches them is
    // taken.
    return d->findFirst(d->reader.order().equalTo(key), &found, &ok) && d->scrollTo(found);
}

bool Table::findNearest(const QVariantList &values)
{
    QVariantList key;
    if (!d->checkOpen() || !d->keyValues(values, &key) || !d->checkBrowseMode())
        return false;
    Record found;
    bool ok = true;
    if (d->findFirst(d->reader.order().beyond(key, false, true), &found, &ok))
        return d->scrollTo(found);
    // With keys 10, 20 and 30, asking for 40 finds nothing beyond it and stands on 30. A failed
    // read leaves ok false and does not move to the end.
    return ok && last();
}

bool Table::locate(const QString &fields, const QVariantList &values, LocateOptions options)
{
    if (!d->checkOpen() || !d->checkBrowseMode())
        return false;
    d->error = Error();
    bool ok = true;
    const SqlFragment condition = d->matchCondition(splitFieldNames(fields), values, options, &ok);
    Record found;
    return ok && d->findFirst(condition, &found, &ok) && d->scrollTo(found);
}

QVariant Table::Private::lookup(const QStringList &keyFields, const QVariantList &values, const QString &resultField)
{
    // The result must be a field of this object, while the key fields may be any stored columns.
    Field *result = q->findField(resultField);
    if (state == State::Inactive || !result)
        return QVariant();
    bool ok = true;
    const SqlFragment condition = matchCondition(keyFields, values, {}, &ok);
    Record found;
    if (!ok || !findFirst(condition, &found, &ok))
        return QVariant();
    // Works on the found record, not the current one, and is skipped for plain data fields, which
    // the read already filled.
    if (result->kind() != Field::Kind::Data)
        found = calculated(found);
    return storedValue(*result, found);
}

QVariant Table::lookup(const QString &keyFields, const QVariantList &values, const QString &resultField)
{
    d->error = Error(); // a null answer with no error means "no row"
    return d->lookup(splitFieldNames(keyFields), values, resultField);
}

QVariant Table::maximum(const QString &fieldName, const QString &filterText)
{
    d->error = Error(); // a null answer with no error means "no row"
    const FieldDef *def = d->storedLayout.field(fieldName);
    // Tested before the missing field, so a closed table is reported as such.
    if (!d->checkOpen())
        return QVariant();
    if (!def) {
        d->failNoField(fieldName);
        return QVariant();
    }
    SqlFragment where;
    if (!filterText.trimmed().isEmpty() && !d->compileFilter(filterText, &where))
        return QVariant();
    // Only the filter given here is passed on, not the view's own range, filter or master link.
    const std::optional<QVariant> highest = highestStored(*d->database, d->storedLayout, def->name, where, &d->error);
    return highest ? FieldCodec::fromStorage(def->type, *highest) : QVariant();
}

} // namespace db
