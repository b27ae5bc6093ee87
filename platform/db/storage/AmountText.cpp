#include "platform/db/storage/AmountText.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace db {

namespace {

// The digits of an amount text after its point, zeros too: "150.000" is how a hundred and fifty
// thousand is written with the point between thousands, not 150.
qsizetype decimalsOf(const QString &amount)
{
    const qsizetype point = amount.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : amount.size() - 1 - point;
}

} // namespace

AmountReading readAmountText(const QString &text)
{
    // A first group of thousands starts with a digit other than 0: "0,500" is no 500.
    static const QRegularExpression amount(QStringLiteral("^-?([1-9]\\d{0,2}(,\\d{3})+|\\d+)?(\\.\\d*)?$"));
    static const QRegularExpression decimalComma(QStringLiteral(",\\d{1,2}$|^-?0,\\d+$"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return AmountReading::Amount;
    if (!trimmed.contains(QLatin1Char('.')) && decimalComma.match(trimmed).hasMatch())
        return AmountReading::DecimalComma;
    const bool digits = trimmed.contains(digit);
    return digits && amount.match(trimmed).hasMatch() ? AmountReading::Amount : AmountReading::NotAnAmount;
}

double amountOfText(const QString &text)
{
    if (readAmountText(text) != AmountReading::Amount)
        return 0;
    return QLocale::c().toDouble(text.trimmed().remove(QLatin1Char(',')));
}

QString decimalCommaMessage(const QString &text)
{
    QString withPoint = text.trimmed();
    withPoint[withPoint.lastIndexOf(QLatin1Char(','))] = QLatin1Char('.');
    return QStringLiteral("'%1': el separador decimal es el punto (%2).").arg(text.trimmed(), withPoint);
}

QString notANumberMessage(const QString &text)
{
    return QStringLiteral("'%1' no es un valor numérico válido.").arg(text);
}

QString decimalsRefusal(const QString &shown, int decimals)
{
    if (decimals == 0)
        return QStringLiteral("'%1' no es un número entero.").arg(shown);
    // The books keep cents: a number of two decimals is an amount. Others (a coefficient of six)
    // are told without calling them one.
    if (decimals == 2)
        return QStringLiteral("'%1': un importe lleva como máximo 2 decimales.").arg(shown);
    return QStringLiteral("'%1': el valor lleva como máximo %2 %3.")
        .arg(shown)
        .arg(decimals)
        .arg(decimals == 1 ? QStringLiteral("decimal") : QStringLiteral("decimales"));
}

QString negativeValueMessage(const QString &shown)
{
    return QStringLiteral("'%1': el valor no puede ser negativo.").arg(shown);
}

QString amountTextRefusal(const QString &text, int decimals)
{
    switch (readAmountText(text)) {
    // Where only whole numbers go, a number with a decimal comma is no whole number either way:
    // pointing at the point would only lead to the next refusal.
    case AmountReading::DecimalComma: return decimals == 0 ? decimalsRefusal(text.trimmed(), 0) : decimalCommaMessage(text);
    case AmountReading::NotAnAmount: return notANumberMessage(text);
    case AmountReading::Amount: break;
    }
    const QString trimmed = text.trimmed();
    // A point after a whole number says a fraction was meant, even with no digit after it.
    const bool fraction = decimals == 0 && trimmed.contains(QLatin1Char('.'));
    if (decimals < 0 || (!fraction && decimalsOf(trimmed) <= decimals))
        return QString();
    return decimalsRefusal(trimmed, decimals);
}

// Fifteen significant digits, never in exponent form: the program reads a number's text back
// only as it writes amounts ("0.000015", not "1.5e-05").
QString numberText(double number)
{
    const QString general = QLocale::c().toString(number, 'g', 15);
    if (!general.contains(QLatin1Char('e')) || !std::isfinite(number))
        return general;
    const int wholeDigits = int(std::floor(std::log10(std::fabs(number)))) + 1;
    QString fixed = QLocale::c().toString(number, 'f', std::max(0, 15 - wholeDigits));
    if (fixed.contains(QLatin1Char('.'))) {
        while (fixed.endsWith(QLatin1Char('0')))
            fixed.chop(1);
        if (fixed.endsWith(QLatin1Char('.')))
            fixed.chop(1);
    }
    return fixed;
}

} // namespace db
