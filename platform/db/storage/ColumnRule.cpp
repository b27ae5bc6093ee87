#include "platform/db/storage/ColumnRule.h"

#include "platform/db/storage/AmountText.h"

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
    if (type == FieldType::SmallInt)
        return {std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
    if (wholeKind(type))
        return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    return {-Domain::Widest, Domain::Widest};
}

QString grouped(double value, int decimals)
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(value, 'f', decimals);
}

// A bound as the message writes it: whole bounds as whole numbers, others with two decimals.
QString bound(double value, bool whole)
{
    return whole ? QString::number(qint64(value)) : grouped(value, 2);
}

} // namespace

ColumnCheck::ColumnCheck(const FieldDef &column)
    : m_numeric(isNumeric(column.type))
    , m_floating(column.type == FieldType::Float || column.type == FieldType::Currency)
    , m_holds(column.domain.holds)
{
    if (!m_numeric)
        return;
    const auto [kindLowest, kindHighest] = kindWidth(column.type);
    const Domain declared = column.domain.holds == Holds::Undeclared
        ? (m_floating ? money() : Domain{Holds::Undeclared, kindLowest, kindHighest, 0})
        : column.domain;
    m_lowest = std::max(declared.lowest, kindLowest);
    m_highest = std::min(declared.highest, kindHighest);
    m_decimals = wholeKind(column.type) ? 0 : declared.decimals;
    m_scale = m_decimals > 0 ? std::pow(10.0, m_decimals) : 1.0;
    // A number with decimals is worked in ten-thousandths: none beyond money's range.
    m_storedLimit = m_decimals == 0 ? Domain::Widest : MoneyLimit;
}

QString ColumnCheck::refusal(double value, const QString &shown) const
{
    if (admits(value))
        return QString();
    const QString named = shown.isEmpty() ? numberText(value) : shown.trimmed();
    if (!std::isfinite(value))
        return notANumberMessage(named);
    if (m_decimals >= 0 && value >= m_lowest && value <= m_highest)
        return decimalsRefusal(named, m_decimals);
    if (value < 0 && m_lowest >= 0)
        return negativeValueMessage(named);
    if (m_holds == Holds::Money || (m_holds == Holds::Undeclared && !whole()))
        return ColumnRule::amountRangeMessage(named, m_lowest, m_highest);
    if (value > m_highest)
        return QStringLiteral("'%1' es demasiado grande: el máximo es %2.").arg(named, bound(m_highest, whole()));
    return QStringLiteral("'%1' es demasiado pequeño: el mínimo es %2.").arg(named, bound(m_lowest, whole()));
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

QString columnRefusal(const QString &column, const QString &refusal)
{
    return QStringLiteral("%1: %2").arg(column, refusal);
}

} // namespace ColumnRule
} // namespace db
