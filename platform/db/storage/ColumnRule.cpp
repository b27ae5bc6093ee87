/*
 * Turns a column's type and declared domain into one set of limits (lowest, highest, decimals) and
 * words what breaks them. The constructor works the limits out once. After that, refusal()
 * explains why a new value cannot go in, while keepsInKind() and describeStored() deal with what
 * is already in the table. Both explanations find the reason by elimination, so the order of their
 * tests matters. The ColumnRule functions wrap this for a single value and put the column's name
 * before a message.
 */
#include "platform/db/storage/ColumnRule.h"

#include "platform/db/storage/AmountText.h"
#include "platform/db/storage/FieldCodec.h"

#include <QDateTime>
#include <QLocale>

#include <limits>

namespace db {

namespace {

bool wholeKind(FieldType type)
{
    return type == FieldType::SmallInt || type == FieldType::Integer || type == FieldType::AutoInc;
}

// The widest whole numbers `type` keeps, either way.
std::pair<double, double> kindWidth(FieldType type)
{
    // A SmallInt spans -32768 to 32767; the other whole kinds span the 32-bit range.
    if (type == FieldType::SmallInt)
        return {std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
    if (wholeKind(type))
        return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    return {-Domain::Widest, Domain::Widest};
}

QString grouped(double value, int decimals)
{
    // Qt's C locale leaves out the thousands separator unless its number options are reset:
    // 1234567.5 with two decimals comes out as "1,234,567.50".
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(value, 'f', decimals);
}

// A bound as a message writes it: an amount's with two decimals and thousands, a whole one as the
// whole number it is, any other with two decimals.
QString bound(double value, Holds holds)
{
    // A bound of 1500 reads "1,500.00" for money and "1500" for anything else.
    if (holds != Holds::Money && value == std::trunc(value))
        return QString::number(qint64(value));
    return grouped(value, 2);
}

// The words for a value of a column that holds `holds`, when it declares no noun of its own.
QString kindNoun(Holds holds, bool whole)
{
    switch (holds) {
    case Holds::Money: return QStringLiteral("un importe");
    case Holds::Rate: return QStringLiteral("una tasa");
    case Holds::Coefficient: return QStringLiteral("un coeficiente");
    case Holds::Count: return QStringLiteral("una cantidad");
    case Holds::Code: return QStringLiteral("un código");
    case Holds::Days: return QStringLiteral("una cantidad de días");
    case Holds::Quantity: return QStringLiteral("una medida");
    case Holds::Undeclared: break;
    }
    // A column that declares nothing keeps its kind's width, or money's range.
    return whole ? QStringLiteral("el valor") : QStringLiteral("un importe");
}

QString quotedText(const QVariant &stored)
{
    return QStringLiteral("'%1'").arg(stored.toString());
}

} // namespace

// Logical, date and time columns need only their way of reading, so they return before any limit
// is set; so do other columns that are not numeric.
ColumnCheck::ColumnCheck(const FieldDef &column)
    : m_numeric(isNumeric(column.type))
    , m_holds(column.domain.holds)
    , m_noun(column.domain.noun)
{
    switch (column.type) {
    case FieldType::Boolean: m_reading = Reading::Logical; return;
    case FieldType::Date: m_reading = Reading::Date; return;
    case FieldType::Time: m_reading = Reading::Time; return;
    case FieldType::DateTime: m_reading = Reading::DateTime; return;
    default: break;
    }
    if (!m_numeric)
        return;
    m_reading = Reading::Number;
    const bool floating = column.type == FieldType::Float || column.type == FieldType::Currency;
    const auto [kindLowest, kindHighest] = kindWidth(column.type);
    // With nothing declared, a floating column takes money's domain, and any other numeric column
    // the full width of its kind with no decimals.
    const Domain declared = column.domain.holds == Holds::Undeclared
        ? (floating ? money() : Domain{Holds::Undeclared, kindLowest, kindHighest, 0})
        : column.domain;
    // The narrower of the domain and the kind wins on each side: 0 to 100000 declared on a
    // SmallInt becomes 0 to 32767.
    m_lowest = std::max(declared.lowest, kindLowest);
    m_highest = std::min(declared.highest, kindHighest);
    // A whole kind has no decimals, whatever its domain declares. A negative count means that
    // decimals are not limited.
    m_decimals = wholeKind(column.type) ? 0 : declared.decimals;
    // Two decimals give a scale of 100; none, or no limit, gives 1.
    m_scale = m_decimals > 0 ? std::pow(10.0, m_decimals) : 1.0;
}

QString ColumnCheck::noun() const
{
    return m_noun ? QString::fromUtf8(m_noun) : kindNoun(m_holds, whole());
}

// An empty answer means the value is admitted. The value is named as the user typed it when
// `shown` is given, otherwise by its own number text.
QString ColumnCheck::refusal(double value, const QString &shown) const
{
    if (admits(value))
        return QString();
    const QString named = shown.isEmpty() ? numberText(value) : shown.trimmed();
    // Comes before the comparisons, which could not place a NaN: it is neither below nor above a
    // bound.
    if (!std::isfinite(value))
        return notANumberMessage(named);
    // A value within the bounds that was still refused has too many decimals, as 12.345 has in a
    // column of two.
    if (m_decimals >= 0 && value >= m_lowest && value <= m_highest) {
        if (!m_noun)
            return decimalsRefusal(named, m_decimals);
        return m_decimals == 0 ? QStringLiteral("'%1': %2 debe ser un número entero.").arg(named, noun())
                               : QStringLiteral("'%1': %2 lleva como máximo %3 decimales.").arg(named, noun()).arg(m_decimals);
    }
    // The sign is blamed only where the column takes nothing below zero. With a lowest of -100, a
    // value of -500 gets the range message instead.
    if (value < 0 && m_lowest >= 0)
        return m_noun ? QStringLiteral("'%1': %2 no admite valores negativos.").arg(named, noun()) : negativeValueMessage(named);
    return QStringLiteral("'%1': %2 va de %3 a %4.").arg(named, noun(), bound(m_lowest, m_holds), bound(m_highest, m_holds));
}

// `natural` is the value already decoded, if the caller has it; when null, the stored text is
// decoded here to see whether it gives a valid date or time.
bool ColumnCheck::keepsInKind(const QVariant &stored, const QVariant &natural) const
{
    if (m_reading == Reading::Logical) {
        const int type = stored.typeId();
        // Only the integers 0 and 1 are logical values; a text "1" or a real 1.0 is not.
        return (type == QMetaType::LongLong || type == QMetaType::Int) && (stored.toLongLong() == 0 || stored.toLongLong() == 1);
    }
    if (stored.typeId() != QMetaType::QString)
        return false;
    switch (m_reading) {
    case Reading::Date:
        return (natural.isNull() ? FieldCodec::fromStorage(FieldType::Date, stored) : natural).toDate().isValid();
    case Reading::Time:
        return (natural.isNull() ? FieldCodec::fromStorage(FieldType::Time, stored) : natural).toTime().isValid();
    case Reading::DateTime:
        return (natural.isNull() ? FieldCodec::fromStorage(FieldType::DateTime, stored) : natural).toDateTime().isValid();
    default:
        return true;
    }
}

// Expects a value already found not to be kept: it does not check again, and words whichever
// reason is left.
QString ColumnCheck::describeStored(const QVariant &stored) const
{
    const int type = stored.typeId();
    const bool number = type == QMetaType::Double || type == QMetaType::LongLong || type == QMetaType::Int;
    switch (m_reading) {
    case Reading::Logical:
        // A number is shown bare and anything else in quotes, so a stored 2 can be told from a
        // text '2'.
        return QStringLiteral("un valor lógico que no es válido (%1)").arg(number ? numberText(stored.toDouble()) : quotedText(stored));
    case Reading::Date:
        return QStringLiteral("una fecha que no es válida (%1)").arg(quotedText(stored));
    case Reading::Time:
        return QStringLiteral("una hora que no es válida (%1)").arg(quotedText(stored));
    case Reading::DateTime:
        return QStringLiteral("una fecha y hora que no es válida (%1)").arg(quotedText(stored));
    case Reading::AsStored:
    case Reading::Number:
        break;
    }
    if (!number)
        return type == QMetaType::QString ? QStringLiteral("un texto que no es un número (%1)").arg(quotedText(stored))
                                          : QStringLiteral("un valor que no es un número");
    const double value = stored.toDouble();
    const QString text = numberText(value);
    // Within the range only the decimals can be wrong. An infinity or a NaN skips this and is told
    // below, a NaN as out of range since it is not less than zero either.
    if (std::isfinite(value) && value >= m_lowest && value <= m_highest)
        return m_decimals == 0 ? QStringLiteral("un número con decimales (%1)").arg(text)
                               : QStringLiteral("un número con más de %1 decimales (%2)").arg(m_decimals).arg(text);
    if (value < 0 && m_lowest >= 0)
        return QStringLiteral("un número negativo (%1)").arg(text);
    return QStringLiteral("un número fuera de rango (%1)").arg(text);
}

namespace ColumnRule {

QString refusal(const FieldDef &column, double value, const QString &shown)
{
    return ColumnCheck(column).refusal(value, shown);
}

QString amountRangeMessage(const QString &shown, double lowest, double highest)
{
    return QStringLiteral("'%1': un importe va de %2 a %3.").arg(shown, grouped(lowest, 2), grouped(highest, 2));
}

QString columnRefusal(const FieldDef &column, const QString &refusal)
{
    // Without a declared noun the message may not say which column it is about, so the column's
    // name goes in front, as in "Importe: ...".
    return column.domain.noun ? refusal : columnRefusal(column.name, refusal);
}

QString columnRefusal(const QString &column, const QString &refusal)
{
    return QStringLiteral("%1: %2").arg(column, refusal);
}

} // namespace ColumnRule
} // namespace db
