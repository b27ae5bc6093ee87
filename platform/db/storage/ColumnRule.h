#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QString>
#include <QVariant>

#include <cmath>

namespace db {

// The rule a column's numbers keep, worked out once from its declared domain (TableLayout.h) and
// its kind: within the domain's range and the kind's width, with no more decimals than the
// domain allows. A column that declares nothing keeps its kind's width, and a Float or Currency
// one money's range. Every write of a row passes it (a typed box, a grid cell, a post, a bulk
// insert), so no writer stores what another would refuse; a check costs a few comparisons.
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
    // program writes numbers when empty); empty when it can.
    QString refusal(double value, const QString &shown = QString()) const;
    // Whether a stored number is one the program can work with: finite, and in a Float or
    // Currency column within money's range (a whole domain's: what a double keeps exactly). A
    // value written before the rule held (an older file, a hand edit) may be neither.
    bool storedFits(double value) const
    {
        return std::isfinite(value) && (!m_floating || std::fabs(value) <= m_storedLimit);
    }
    // Whether a stored value may fail storedFits: only a Float or Currency column's (a whole kind
    // is stored as a 64-bit integer, which every read can take).
    bool mayNotFitStored() const { return m_floating; }

private:
    bool m_numeric = false;
    bool m_floating = false;
    Holds m_holds = Holds::Undeclared;
    double m_lowest = 0;
    double m_highest = 0;
    int m_decimals = -1;
    double m_scale = 1;
    double m_storedLimit = 0;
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

// What the user is told of a refusal of `column`: "<column>: <refusal>".
QString columnRefusal(const QString &column, const QString &refusal);

} // namespace ColumnRule
} // namespace db
