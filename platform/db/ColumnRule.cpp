#include "platform/db/ColumnRule.h"

#include "platform/db/FieldFormat.h"
#include "platform/db/storage/AmountText.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace db::ColumnRule {

namespace {

// The largest whole number a double holds exactly, with every whole number below it.
constexpr double ExactWholeLimit = 9007199254740992.0;

bool wholeKind(FieldType type)
{
    return type == FieldType::SmallInt || type == FieldType::Integer || type == FieldType::AutoInc;
}

// Whether `value` has no more than `decimals` decimals, as the decimal amount it stands for: the
// double nearest 0.3 is 0.3, not a number of seventeen decimals.
bool fitsDecimals(double value, int decimals)
{
    if (decimals < 0)
        return true;
    const double scaled = value * std::pow(10.0, decimals);
    return std::fabs(scaled - std::nearbyint(scaled)) <= std::max(1e-6, std::fabs(scaled) * 1e-14);
}

QString tooLarge(const QString &shown, const QString &highest)
{
    return QStringLiteral("'%1' es demasiado grande: el máximo es %2.").arg(shown, highest);
}

QString tooSmall(const QString &shown, const QString &lowest)
{
    return QStringLiteral("'%1' es demasiado pequeño: el mínimo es %2.").arg(shown, lowest);
}

// Why `value` does not fit the width of a whole-number kind; empty when it does.
QString wholeKindRange(FieldType type, double value, const QString &shown)
{
    const bool small = type == FieldType::SmallInt;
    const qint64 lowest = small ? std::numeric_limits<qint16>::min() : std::numeric_limits<qint32>::min();
    const qint64 highest = small ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max();
    if (value > double(highest))
        return tooLarge(shown, QString::number(highest));
    if (value < double(lowest))
        return tooSmall(shown, QString::number(lowest));
    return QString();
}

QString moneyRange(double value, const QString &shown)
{
    return std::fabs(value) <= MoneyLimit ? QString() : amountRangeMessage(shown, -MoneyLimit, MoneyLimit);
}

// The decimals a number of `column` may have: none in a whole-number kind, else as many as its
// declared display shows; any number without one (money keeps ten-thousandths where a sum needs
// them, and is rounded to cents by the money module, never by the field).
int decimalsOf(const FieldDef &column)
{
    if (wholeKind(column.type))
        return 0;
    return column.format.isEmpty() ? -1 : FieldFormat::typedDecimals(column.type, column.format);
}

} // namespace

QString refusal(const FieldDef &column, double value, const QString &shown)
{
    if (!isNumeric(column.type))
        return QString();
    const QString named = shown.isEmpty() ? FieldFormat::text(FieldType::Float, value) : shown.trimmed();
    if (!std::isfinite(value))
        return notANumberMessage(named);
    const int decimals = decimalsOf(column);
    if (!fitsDecimals(value, decimals))
        return decimalsRefusal(named, decimals);
    QString range;
    if (wholeKind(column.type))
        range = wholeKindRange(column.type, value, named);
    else if (decimals == 0 && std::fabs(value) > ExactWholeLimit)
        range = value > 0 ? tooLarge(named, QStringLiteral("9007199254740992")) : tooSmall(named, QStringLiteral("-9007199254740992"));
    else if (decimals != 0)
        range = moneyRange(value, named);
    if (!range.isEmpty())
        return range;
    return column.nonNegative && value < 0 ? negativeValueMessage(named) : QString();
}

QString amountRangeMessage(const QString &shown, double lowest, double highest)
{
    QLocale grouped = QLocale::c();
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    return QStringLiteral("'%1': un importe va de %2 a %3.")
        .arg(shown, grouped.toString(lowest, 'f', 2), grouped.toString(highest, 'f', 2));
}

bool storedFits(const FieldDef &column, double value)
{
    if (!std::isfinite(value))
        return false;
    if (column.type != FieldType::Float && column.type != FieldType::Currency)
        return true;
    return std::fabs(value) <= (decimalsOf(column) == 0 ? ExactWholeLimit : MoneyLimit);
}

} // namespace db::ColumnRule
