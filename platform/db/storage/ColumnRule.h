#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QString>
#include <QVariant>

#include <cmath>

namespace db {

// The rule a column's values keep, worked out once from its declared domain (TableLayout.h) and
// its kind: numbers within the domain's range and the kind's width, with no more decimals than the
// domain allows; logicals, dates and times in their kind's stored form. A column that declares
// nothing keeps its kind's width, and a Float or Currency one money's range. Every write of a row
// passes it (a typed box, a grid cell, a post, a bulk insert), so no writer stores what another
// would refuse, and every read of a stored value passes it too (keeps()), so a value written past
// it (an older file, a hand edit, another program) is never read as another one. A check costs a
// few comparisons.
class ColumnCheck
{
public:
    // A check that admits anything (a column that holds no number).
    ColumnCheck() = default;
    explicit ColumnCheck(const FieldDef &column);

    bool holdsNumbers() const { return m_numeric; }
    // Whole numbers only.
    bool whole() const { return m_decimals == 0; }
    // The decimals a value may have; negative: any.
    int decimals() const { return m_decimals; }
    double lowest() const { return m_lowest; }
    double highest() const { return m_highest; }
    // Whether the column declares how the office calls its values (Domain::noun).
    bool named() const { return m_noun != nullptr; }

    // Whether `value` may be written into the column.
    bool admits(double value) const
    {
        if (!m_numeric)
            return true;
        if (!(value >= m_lowest && value <= m_highest)) // a NaN fails too
            return false;
        if (m_decimals < 0)
            return true;
        const double scaled = value * m_scale;
        return std::fabs(scaled - std::nearbyint(scaled)) <= std::max(1e-6, std::fabs(scaled) * 1e-14);
    }
    // Why `value` cannot be written, naming it as `shown` (the text typed; the value as the
    // program writes numbers when empty), in the words of what the column holds; empty when it can.
    QString refusal(double value, const QString &shown = QString()) const;

    // Whether `stored`, a value of the column as the engine gives it back, is one its domain keeps:
    // empty; a number (never a text or bytes) that admits() takes; a logical 0 or 1; a date or
    // time in its stored form. Asked on every read of a value.
    bool keeps(const QVariant &stored) const
    {
        if (m_reading == Reading::AsStored || stored.isNull())
            return true;
        if (m_reading == Reading::Number) {
            const int type = stored.typeId();
            return (type == QMetaType::Double || type == QMetaType::LongLong || type == QMetaType::Int)
                && admits(type == QMetaType::Double ? *static_cast<const double *>(stored.constData()) : stored.toDouble());
        }
        return keepsInKind(stored, QVariant());
    }
    // As keeps(), given also `natural`, what FieldCodec::fromStorage made of `stored`, so that a
    // date or time is not read twice.
    bool keeps(const QVariant &stored, const QVariant &natural) const
    {
        return m_reading == Reading::Number || m_reading == Reading::AsStored || stored.isNull() ? keeps(stored)
                                                                                                 : keepsInKind(stored, natural);
    }
    // Whether keeps() may refuse a stored value: false for a text, memo or bytes column.
    bool mayRefuseStored() const { return m_reading != Reading::AsStored; }
    // What `stored`, which the column does not keep, is, as a notice tells it: "un número fuera
    // de rango (70000)", "un texto que no es un número ('1.234,56')".
    QString describeStored(const QVariant &stored) const;

private:
    // How a stored value is read: as it is, as a number of the domain, or by its kind's form.
    enum class Reading { AsStored, Number, Logical, Date, Time, DateTime };
    // A logical, date or time's keeps(); `natural` is fromStorage's reading of it, or null when it
    // is yet to be read.
    bool keepsInKind(const QVariant &stored, const QVariant &natural) const;
    // The words for a value of the column: its noun, or its kind's.
    QString noun() const;

    Reading m_reading = Reading::AsStored;
    bool m_numeric = false;
    Holds m_holds = Holds::Undeclared;
    double m_lowest = 0;
    double m_highest = 0;
    int m_decimals = -1;
    double m_scale = 1;
    const char *m_noun = nullptr;
};

// The number `value` holds; a double is read in place, without QVariant's conversion, as every
// write and read of a numeric field asks it.
inline double numberIn(const QVariant &value)
{
    return value.typeId() == QMetaType::Double ? *static_cast<const double *>(value.constData()) : value.toDouble();
}

namespace ColumnRule {

// Why number `value` cannot be kept in `column`; empty when it can (or when the column holds no
// number). Works the check out on each call: a writer of many rows keeps a ColumnCheck.
QString refusal(const FieldDef &column, double value, const QString &shown = QString());

// What the user is told of an amount `shown` outside `lowest`..`highest`: "'1000000000': un importe
// va de -999,999,999.99 a 999,999,999.99."
QString amountRangeMessage(const QString &shown, double lowest, double highest);

// What the user is told of a refusal of `column`: the refusal alone when it names the column's
// values by the noun the column declares, else "<column>: <refusal>".
QString columnRefusal(const FieldDef &column, const QString &refusal);
// As above, for a column known only by its name (a statement's, a bulk insert's).
QString columnRefusal(const QString &column, const QString &refusal);

} // namespace ColumnRule
} // namespace db
