/*
 * Turns field values into text, either in the plain notation or as a display format asks. A
 * formatted number goes through formatNumber(), which finds the digits pattern, has plainNumber()
 * build the digits from the counts it reads there, and puts the literal prefix and suffix back
 * around them. typedDecimals() reads the same pattern, so what may be typed agrees with what is
 * shown.
 */
#include "platform/db/FieldFormat.h"

#include "platform/db/storage/AmountText.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace db::FieldFormat {

namespace {

QString withThousands(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A comma goes before a digit when the digits left are a multiple of three: "1234567" gets
        // one at i = 1 (six left) and i = 4 (three left), giving "1,234,567". The test on i keeps
        // "123" from starting with a comma.
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return out;
}

// `number` with `decimals` decimals, of which the last ones may be dropped down to `minDecimals`
// when they are zeros, and at least `minWhole` whole digits.
QString plainNumber(double number, int decimals, int minDecimals, int minWhole, bool thousands)
{
    // Works on the absolute value, with the sign decided at the end. The C locale writes no
    // thousands separators, so `whole` holds digits alone.
    QString text = QLocale::c().toString(std::fabs(number), 'f', decimals);
    QString whole = text.section(QLatin1Char('.'), 0, 0);
    QString fraction = text.section(QLatin1Char('.'), 1);
    while (fraction.size() > minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // With "#.00", 0.5 shows as ".50".
    if (whole == QLatin1String("0") && minWhole == 0)
        whole.clear();
    while (whole.size() < minWhole)
        whole.prepend(QLatin1Char('0'));
    // Grouping comes after the zero padding, so that 12 by "0,000" is padded to "0012" and then
    // shown as "0,012".
    if (thousands)
        whole = withThousands(whole);
    QString out = fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
    // Zero by "#" has lost every digit by now and still has to show something.
    if (out.isEmpty())
        out = QStringLiteral("0");
    // The sign depends on the digits that remain: -0.004 by "#0.00" shows "0.00", not "-0.00".
    const bool negative = number < 0 && out.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return negative ? QLatin1Char('-') + out : out;
}

// The digits pattern of a numeric display format ("#,##0.00" of "$ #,##0.00"); no match without one.
QRegularExpressionMatch numberPattern(const QString &format)
{
    static const QRegularExpression pattern(QStringLiteral("[#0,.]+"));
    // Only the section before the first ';' counts; formatNumber() cuts the format the same way,
    // so the match positions fit its text.
    return pattern.match(format.section(QLatin1Char(';'), 0, 0));
}

} // namespace

int typedDecimals(FieldType type, const QString &format)
{
    if (type != FieldType::Currency && type != FieldType::Float)
        return -1;
    const QRegularExpressionMatch m = numberPattern(format);
    if (m.hasMatch())
        return int(m.captured(0).section(QLatin1Char('.'), 1).size());
    return type == FieldType::Currency ? 2 : -1;
}

QString formatNumber(double number, const QString &format)
{
    const QString section = format.section(QLatin1Char(';'), 0, 0);
    const QRegularExpressionMatch m = numberPattern(format);
    if (!m.hasMatch())
        return section;
    const QString digits = m.captured(0);
    const QString whole = digits.section(QLatin1Char('.'), 0, 0);
    const QString fraction = digits.section(QLatin1Char('.'), 1);
    // For "#,##0.00" this asks for two decimals, both kept, at least one whole digit and
    // thousands: 1234.5 gives "1,234.50". With "#0.##" no decimal is kept by force, and 1.50 gives
    // "1.5".
    const QString body = plainNumber(number, int(fraction.size()), int(fraction.count(QLatin1Char('0'))),
                                     int(whole.count(QLatin1Char('0'))), whole.contains(QLatin1Char(',')));
    return section.left(m.capturedStart()) + body + section.mid(m.capturedEnd());
}

QString text(FieldType type, const QVariant &value)
{
    if (value.isNull())
        return QString();
    switch (type) {
    case FieldType::Float:
    case FieldType::Currency:
        return db::numberText(value.toDouble());
    case FieldType::Date:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::Time:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case FieldType::DateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case FieldType::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Graphic:
    case FieldType::Blob:
        return QString();
    default:
        return value.toString();
    }
}

QString display(FieldType type, const QVariant &value, const QString &format)
{
    if (value.isNull())
        return QString();
    if (isNumeric(type) && !format.isEmpty())
        return formatNumber(value.toDouble(), format);
    if (type == FieldType::Currency)
        return formatNumber(value.toDouble(), QStringLiteral("#,##0.00"));
    return text(type, value);
}

} // namespace db::FieldFormat
