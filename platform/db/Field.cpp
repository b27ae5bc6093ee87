/*
 * Reads and writes one field through its table's private state, where the field's index is the key
 * to its value, its refusal and its modified mark. A read takes the active record's stored value,
 * turns it into its natural type and checks it against the column's rule; the typed getters and
 * the text functions all start from that result. Writes are handed to the table, which decides
 * whether they are accepted.
 */
#include "platform/db/Field.h"

#include "platform/db/storage/ColumnRule.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/storage/StoredValue.h"
#include "platform/db/storage/StoredValueNotice.h"
#include "platform/db/TablePrivate.h"

#include <cmath>

namespace db {

Field::Field(Table *table, int index, const FieldDef &def, Kind kind)
    : m_table(table)
    , m_index(index)
    , m_def(def)
    , m_check(def)
    , m_kind(kind)
{
}

QString Field::name() const
{
    return m_def.name;
}

FieldType Field::type() const
{
    return m_def.type;
}

int Field::size() const
{
    return m_def.size;
}

Field::Kind Field::kind() const
{
    return m_kind;
}

bool Field::isRequired() const
{
    return m_def.required;
}

QString Field::numberRefusal(double value, const QString &shown) const
{
    return m_check.refusal(value, shown);
}

Table *Field::table() const
{
    return m_table;
}

QVariant Field::value() const
{
    // A field with a negative index has no place in the record and reads as empty.
    if (m_index < 0)
        return QVariant();
    return m_table->d->storedValue(*this, m_table->d->activeRecord());
}

QVariant Table::Private::storedValue(const Field &field, const Record &record) const
{
    // Read in place: the row's value is copied once, into what the field gives.
    static const QVariant none;
    const qsizetype index = field.m_index;
    // Both branches are const lvalues, so the reference binds without copying. An index past the
    // end of the record reads as null instead of going out of range.
    const QVariant &stored = index >= 0 && index < record.values.size() ? record.values.at(index) : none;
    QVariant natural = FieldCodec::fromStorage(field.m_def.type, stored);
    // The rule judges the stored value together with what it decoded to. One that does not pass is
    // reported with its table, field and row, and reads as null, so callers get a fitting value or
    // nothing.
    if (field.m_check.keeps(stored, natural))
        return natural;
    // A calculated field keeps nothing: what it cannot show is a figure its row works out.
    if (field.m_kind == Field::Kind::Calculated) {
        StoredValueNotice::notComputable(storedLayout.name, field.m_def.name, rowName(record),
                                         field.m_check.describeStored(stored));
        return QVariant();
    }
    tellStoredValueNotKept(storedLayout.name, field.m_def, field.m_check, stored, rowName(record));
    return QVariant();
}

bool Field::isNull() const
{
    return value().isNull();
}

bool Field::setValue(const QVariant &value)
{
    return m_table->d->setFieldValue(this, value);
}

bool Field::clear()
{
    return setValue(QVariant());
}

void Field::setRefusal(const QString &refusal)
{
    // An empty refusal must stay empty, as that is what withdraws it; wrapped in the column's
    // wording it would count as a new one.
    m_table->d->setRefusal(m_index, refusal.isEmpty() ? QString() : ColumnRule::columnRefusal(m_def, refusal));
}

bool Field::isRefused() const
{
    return m_table->d->refusals.contains(m_index);
}

bool Field::isModified() const
{
    return m_table->d->modified.contains(m_index);
}

QVariant Field::oldValue() const
{
    const Table::Private &t = *m_table->d;
    // The original row has a meaning only in Edit, and only for stored fields: a calculated or
    // lookup value is not part of what the post compares.
    if (t.state != Table::State::Edit || m_kind != Kind::Data)
        return QVariant();
    return FieldCodec::fromStorage(m_def.type, t.original.values.value(m_index));
}

bool Field::setOldValue(const QVariant &value)
{
    Table::Private &t = *m_table->d;
    if (t.state != Table::State::Edit || m_kind != Kind::Data)
        return t.fail(ErrorKind::InvalidOperation,
                      QStringLiteral("El campo %1 no tiene un valor anterior que fijar.").arg(m_def.name));
    bool ok = true;
    const QVariant stored = FieldCodec::toStorage(m_def.type, value, &ok);
    // A value that cannot be converted leaves the original row as it was.
    if (!ok)
        return t.failBadValue(value, m_def.name);
    // Kept in storage form, like the rest of the original row; oldValue() decodes it again.
    t.original.values[m_index] = stored;
    return true;
}

qint64 Field::asInteger() const
{
    const QVariant v = value();
    // llround takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (v.typeId() == QMetaType::Double)
        return std::llround(v.toDouble());
    // A text field goes through the codec, so its number is read in the program's notation and not
    // by QVariant's own conversion.
    if (v.typeId() == QMetaType::QString)
        return FieldCodec::toStorage(FieldType::Integer, v).toLongLong();
    return v.toLongLong();
}

double Field::asFloat() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QString)
        return FieldCodec::toStorage(FieldType::Float, v).toDouble();
    return v.toDouble();
}

bool Field::asBoolean() const
{
    return value().toBool();
}

QDate Field::asDate() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

QTime Field::asTime() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    // A date without a time becomes midnight of that day.
    return v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
}

QByteArray Field::asBytes() const
{
    return value().toByteArray();
}

QString Field::asString() const
{
    return FieldFormat::text(m_def.type, value());
}

QString Field::displayText() const
{
    return FieldFormat::display(m_def.type, value(), displayFormat());
}

void Field::setDisplayFormat(const QString &format)
{
    m_displayFormat = format;
}

QString Field::displayFormat() const
{
    // Setting an empty format therefore goes back to the layout's.
    return m_displayFormat.isEmpty() ? m_def.format : m_displayFormat;
}

} // namespace db
