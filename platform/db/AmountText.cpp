/*
 * Classifies typed text by its shape first; only text read as an Amount is converted, and anything
 * else counts as 0.
 */
#include "platform/db/AmountText.h"

#include <QLocale>
#include <QRegularExpression>

namespace db {

AmountReading readAmountText(const QString &text)
{
    static const QRegularExpression amount(QStringLiteral("^-?(\\d{1,3}(,\\d{3})+|\\d+)?(\\.\\d*)?$"));
    static const QRegularExpression decimalComma(QStringLiteral(",\\d{1,2}$"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return AmountReading::Amount;
    // One or two digits must end the text: "1500,50" stops here, while "1,500" goes on and reads
    // as 1500.
    if (!trimmed.contains(QLatin1Char('.')) && decimalComma.match(trimmed).hasMatch())
        return AmountReading::DecimalComma;
    // Every part of the pattern is optional, so "-" or "." would match without this digit test.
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
    // Needs a comma in `text`; only the last is replaced: "1,500,50" becomes "1,500.50".
    withPoint[withPoint.lastIndexOf(QLatin1Char(','))] = QLatin1Char('.');
    return QStringLiteral("'%1': el separador decimal es el punto (%2).").arg(text.trimmed(), withPoint);
}

} // namespace db
