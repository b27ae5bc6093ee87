/*
 * Converts field values between what the program handles and the one form kept per kind of field,
 * and names the SQL type of each kind. On the way in, toStorage() settles empty values first, then
 * picks a reader by kind: text goes through the strict parsers of the unnamed namespace, other
 * values through QVariant's conversions. A value that does not fit comes back as null with the
 * flag lowered. fromStorage() reverses this using the same form strings, and storageOf() goes by
 * the value's own type when no field is known. No state is kept between calls.
 */
#include "platform/db/storage/FieldCodec.h"

#include "platform/db/storage/AmountText.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace db::FieldCodec {

namespace {

// Written by toStorage() and parsed by fromStorage(), so a form changed here no longer reads the
// values already stored. Zero padding with the largest unit first makes text order equal time
// order: "2024-03-05" sorts before "2024-12-01".
const QString DateForm = QStringLiteral("yyyy-MM-dd");
const QString TimeForm = QStringLiteral("HH:mm:ss.zzz");
const QString DateTimeForm = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}

// "1,234.50" -> 1234.5: a number is read only as the program writes it ("." for decimals, ","
// between thousands), as an amount typed on the screen is; a decimal comma ("12,5"), an exponent,
// a sign "+", "inf" or "nan" would be stored as another number than the one written, or as none.
std::optional<double> numberFromText(const QString &text)
{
    return readAmountText(text) == AmountReading::Amount ? std::optional<double>(amountOfText(text)) : std::nullopt;
}

std::optional<double> number(const QVariant &value)
{
    if (isText(value))
        return numberFromText(value.toString());
    bool ok = false;
    const double n = value.toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

// "dd/mm/yyyy" (or "d/m/yy", years below 50 in this century) or the storage form itself.
QDate dateFromText(const QString &text)
{
    // Anchored at both ends, with at most two digits first, so the storage form "2024-03-05" never
    // matches and falls through to the last line.
    static const QRegularExpression dmy(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2}|\\d{4})$"));
    const QString t = text.trimmed();
    const QRegularExpressionMatch m = dmy.match(t);
    if (m.hasMatch()) {
        int year = m.captured(3).toInt();
        // "5/3/49" gives 2049 and "5/3/50" gives 1950; a year of four digits is taken as written.
        if (m.captured(3).size() == 2)
            year += year < 50 ? 2000 : 1900;
        // An impossible day such as 31/02/2024 gives an invalid QDate, which the callers test for.
        return QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
    }
    return QDate::fromString(t, DateForm);
}

QTime timeFromText(const QString &text)
{
    const QString t = text.trimmed();
    // Each form must match the whole text, so they are tried in turn: "9:05" fails the first two
    // and is read by the last as 09:05:00.000.
    for (const QString &form : {TimeForm, QStringLiteral("H:mm:ss"), QStringLiteral("H:mm")}) {
        const QTime time = QTime::fromString(t, form);
        if (time.isValid())
            return time;
    }
    return QTime();
}

QDateTime dateTimeFromText(const QString &text)
{
    const QString t = text.trimmed();
    const QDateTime stored = QDateTime::fromString(t, DateTimeForm);
    if (stored.isValid())
        return stored;
    const QString datePart = t.section(QLatin1Char(' '), 0, 0);
    // All that follows the first space, so extra spaces before the time are left for
    // timeFromText() to trim.
    const QString timePart = t.section(QLatin1Char(' '), 1);
    const QDate date = dateFromText(datePart);
    // A date alone means midnight, but a time that is present and unreadable makes the whole value
    // invalid.
    const QTime time = timePart.isEmpty() ? QTime(0, 0) : timeFromText(timePart);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

// A text holds a whole number only as a number the program writes with no decimals but zeros:
// "12.5" would be stored rounded.
std::optional<double> wholeNumberFromText(const QString &text)
{
    // Looks for a nonzero digit among the decimals: "12.50" is refused, "12.00" passes and is read
    // as 12.
    static const QRegularExpression fraction(QStringLiteral("\\.\\d*[1-9]"));
    return text.contains(fraction) ? std::nullopt : numberFromText(text);
}

// Writes `*ok` only on failure, so the caller sets it to true beforehand. A number that is not
// text is rounded before its range is checked: for a SmallInt, 32767.4 is stored as 32767, while
// 32767.5 becomes 32768 and is refused.
QVariant wholeNumber(const QVariant &value, qint64 low, qint64 high, bool *ok)
{
    const std::optional<double> n = isText(value) ? wholeNumberFromText(value.toString()) : number(value);
    // isfinite() has to come before llround(), whose result is unspecified for an infinity or a
    // NaN.
    if (!n || !std::isfinite(*n) || std::llround(*n) < low || std::llround(*n) > high) {
        *ok = false;
        return QVariant();
    }
    return QVariant(qint64(std::llround(*n)));
}

// `stored` is built before its validity is known; for an invalid value it is dropped here, so the
// empty text of an invalid date is not stored.
QVariant check(const QVariant &stored, bool valid, bool *ok)
{
    if (!valid)
        *ok = false;
    return valid ? stored : QVariant();
}

} // namespace

QVariant toStorage(FieldType type, const QVariant &value, bool *ok)
{
    bool dummy = true;
    bool &fits = ok ? *ok : dummy;
    fits = true;
    // An empty value fits whatever the kind: null with `*ok` true means empty, null with `*ok`
    // false means refused. The text is tested separately because isNull() tells of the variant,
    // not of the string inside it.
    if (value.isNull() || !value.isValid() || (isText(value) && value.toString().trimmed().isEmpty()))
        return QVariant();
    switch (type) {
    case FieldType::SmallInt:
        return wholeNumber(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), &fits);
    case FieldType::Integer:
    case FieldType::AutoInc:
        return wholeNumber(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), &fits);
    case FieldType::Float:
    case FieldType::Currency: {
        const std::optional<double> n = number(value);
        return check(QVariant(n.value_or(0.0)), n.has_value(), &fits);
    }
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::FormattedMemo:
        // Kept untrimmed: only a text made up wholly of blanks becomes null, and " ab " keeps its
        // spaces.
        return QVariant(value.toString());
    case FieldType::Date: {
        // A QDateTime gives its date and loses its time of day.
        const QDate date = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date()
                         : isText(value)                          ? dateFromText(value.toString())
                                                                  : value.toDate();
        return check(QVariant(date.toString(DateForm)), date.isValid(), &fits);
    }
    case FieldType::Time: {
        const QTime time = value.typeId() == QMetaType::QDateTime ? value.toDateTime().time()
                         : isText(value)                          ? timeFromText(value.toString())
                                                                  : value.toTime();
        return check(QVariant(time.toString(TimeForm)), time.isValid(), &fits);
    }
    case FieldType::DateTime: {
        // A QDate is stored as the midnight that starts it, "2024-03-05 00:00:00.000".
        const QDateTime dt = value.typeId() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0))
                           : isText(value)                      ? dateTimeFromText(value.toString())
                                                                : value.toDateTime();
        return check(QVariant(dt.toString(DateTimeForm)), dt.isValid(), &fits);
    }
    case FieldType::Boolean: {
        if (!isText(value))
            return QVariant(qint64(value.toBool() ? 1 : 0));
        const QString t = value.toString().trimmed().toLower();
        const bool yes = t == QLatin1String("true") || t == QLatin1String("t") || t == QLatin1String("1");
        const bool no = t == QLatin1String("false") || t == QLatin1String("f") || t == QLatin1String("0");
        // Case and outer blanks do not matter, but a word outside both lists, such as "yes", is
        // refused rather than taken as false.
        return check(QVariant(qint64(yes ? 1 : 0)), yes || no, &fits);
    }
    case FieldType::Graphic:
    case FieldType::Blob:
        return QVariant(value.toByteArray());
    }
    return QVariant();
}

// The types listed here and the cases of storageOf() must stay in step.
bool inStorageForm(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::Bool:
        return false;
    default:
        return true;
    }
}

QVariant storageOf(const QVariant &value)
{
    // Text is returned untouched even when it looks like a date: "05/03/2024" is converted only by
    // toStorage() with a date kind.
    if (inStorageForm(value))
        return value;
    switch (value.typeId()) {
    case QMetaType::QDate:
        return toStorage(FieldType::Date, value);
    case QMetaType::QTime:
        return toStorage(FieldType::Time, value);
    case QMetaType::QDateTime:
        return toStorage(FieldType::DateTime, value);
    // Only Bool can get here, given the test above; another type added to inStorageForm() without
    // its own case would be stored as 0 or 1.
    default:
        return toStorage(FieldType::Boolean, value);
    }
}

QVariant fromStorage(FieldType type, const QVariant &stored)
{
    if (stored.isNull())
        return QVariant();
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::AutoInc:
        return QVariant(stored.toLongLong());
    case FieldType::Float:
    case FieldType::Currency:
        return QVariant(stored.toDouble());
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::FormattedMemo:
        return QVariant(stored.toString());
    case FieldType::Date:
        return QVariant(QDate::fromString(stored.toString(), DateForm));
    case FieldType::Time:
        return QVariant(QTime::fromString(stored.toString(), TimeForm));
    case FieldType::DateTime:
        return QVariant(QDateTime::fromString(stored.toString(), DateTimeForm));
    case FieldType::Boolean:
        // Any nonzero number reads as true, though toStorage() writes only 0 and 1.
        return QVariant(stored.toLongLong() != 0);
    case FieldType::Graphic:
    case FieldType::Blob:
        return QVariant(stored.toByteArray());
    }
    return QVariant();
}

QString sqlType(const FieldDef &field)
{
    switch (field.type) {
    case FieldType::SmallInt:
        return QStringLiteral("SMALLINT");
    case FieldType::Integer:
    // The type alone gives an AutoInc column no numbering.
    case FieldType::AutoInc:
        return QStringLiteral("INTEGER");
    case FieldType::Float:
    case FieldType::Currency:
        return QStringLiteral("DOUBLE PRECISION");
    case FieldType::String:
        // A length of at least 1 keeps the type valid SQL when the field's size is 0.
        return QStringLiteral("VARCHAR(%1)").arg(qMax(field.size, 1));
    case FieldType::Date:
        return QStringLiteral("DATE");
    case FieldType::Time:
        return QStringLiteral("TIME");
    case FieldType::DateTime:
        return QStringLiteral("TIMESTAMP");
    case FieldType::Boolean:
        return QStringLiteral("BOOLEAN");
    case FieldType::Memo:
    case FieldType::FormattedMemo:
        return QStringLiteral("CLOB");
    case FieldType::Graphic:
    case FieldType::Blob:
        return QStringLiteral("BLOB");
    }
    return QString();
}

} // namespace db::FieldCodec
