#include "platform/db/storage/PostgresValue.h"

#include <QDateTime>

#include <libpq-fe.h>

#include <charconv>
#include <cstring>
#include <optional>

namespace db {

namespace {

// Type numbers of the server's catalogue (pg_type).
enum : Oid {
    BoolOid = 16, ByteaOid = 17, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23, OidOid = 26,
    Float4Oid = 700, Float8Oid = 701, NumericOid = 1700, DateOid = 1082, TimeOid = 1083, TimestampOid = 1114,
};

const QString TimeForm = QStringLiteral("HH:mm:ss.zzz");
const QString DateTimeForm = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Numbers as the server writes them ("-12", "1.25", "1e+300") are read in place, exactly; any other
// text ("NaN", "Infinity", a whole number too large) as QByteArray reads it, as it always was.
std::optional<qint64> wholeNumber(QByteArrayView text)
{
    qint64 number = 0;
    const auto [end, failure] = std::from_chars(text.begin(), text.end(), number);
    return failure == std::errc() && end == text.end() ? std::optional<qint64>(number) : std::nullopt;
}

double realNumber(QByteArrayView text)
{
    const qsizetype first = text.startsWith('-') ? 1 : 0;
    double number = 0;
    if (text.size() > first && isDigit(text.at(first))) {
        const auto [end, failure] = std::from_chars(text.begin(), text.end(), number);
        if (failure == std::errc() && end == text.end())
            return number;
    }
    return text.toDouble();
}

// A time the layer stored comes back as "HH:MM:SS" with at most three digits of fraction (trailing
// zeros left out): its storage form is that text with the fraction padded to three digits, so it is
// taken as it is, without a clock's reading of it (which also finds no 00:30 on a night the clocks
// skipped it). `clock` is where "HH:MM:SS" begins. Nothing for any other text (a fraction to round,
// the hour 24, a year of five digits or before Christ): the parsing of QTime or QDateTime reads it.
std::optional<QString> storedTimeText(QByteArrayView text, qsizetype clock)
{
    constexpr qsizetype ClockLength = 8; // "HH:MM:SS"
    constexpr qsizetype MaxDigits = 3;   // milliseconds
    const qsizetype secondsEnd = clock + ClockLength;
    if (text.size() < secondsEnd || text.size() > secondsEnd + 1 + MaxDigits)
        return std::nullopt;
    const char tens = text.at(clock);
    const char units = text.at(clock + 1);
    const bool dayHour = isDigit(tens) && isDigit(units) && (tens < '2' || (tens == '2' && units < '4'));
    const bool fractionFits = text.size() == secondsEnd || (text.at(secondsEnd) == '.' && text.size() > secondsEnd + 1);
    if (!dayHour || !fractionFits || text.at(clock + 2) != ':' || text.at(clock + 5) != ':')
        return std::nullopt;
    for (qsizetype i = secondsEnd + 1; i < text.size(); ++i) {
        if (!isDigit(text.at(i)))
            return std::nullopt;
    }
    char stored[32];
    std::memcpy(stored, text.data(), size_t(text.size()));
    qsizetype length = text.size();
    if (length == secondsEnd)
        stored[length++] = '.';
    while (length < secondsEnd + 1 + MaxDigits)
        stored[length++] = '0';
    return QString::fromLatin1(stored, length);
}

QVariant timeValue(QByteArrayView text)
{
    if (std::optional<QString> stored = storedTimeText(text, 0))
        return QVariant(*stored);
    return QVariant(QTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs).toString(TimeForm));
}

QVariant dateTimeValue(QByteArrayView text)
{
    constexpr qsizetype DateLength = 11; // "yyyy-MM-dd "
    if (text.size() > DateLength && text.at(4) == '-' && text.at(DateLength - 1) == ' ') {
        if (std::optional<QString> stored = storedTimeText(text, DateLength))
            return QVariant(*stored);
    }
    return QVariant(QDateTime::fromString(QString::fromLatin1(text).replace(u' ', u'T'), Qt::ISODateWithMs).toString(DateTimeForm));
}

QVariant bytesValue(const char *text, int length)
{
    // The server's hex form ("\x" and two digits a byte) is read in one pass; the older escaped
    // form through libpq.
    if (length >= 2 && text[0] == '\\' && text[1] == 'x')
        return QVariant(QByteArray::fromHex(QByteArray::fromRawData(text + 2, length - 2)));
    size_t size = 0;
    unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &size);
    const QByteArray value(reinterpret_cast<const char *>(bytes), qsizetype(size));
    PQfreemem(bytes);
    return QVariant(value);
}

} // namespace

QVariant postgresStorageValue(unsigned type, const char *text, int length)
{
    const QByteArrayView view(text, length);
    switch (type) {
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
    case OidOid: {
        const std::optional<qint64> whole = wholeNumber(view);
        return QVariant(whole ? *whole : qint64(view.toLongLong()));
    }
    case BoolOid:
        return QVariant(qint64(text[0] == 't' ? 1 : 0));
    case Float4Oid:
    case Float8Oid:
        return QVariant(realNumber(view));
    case NumericOid: {
        const std::optional<qint64> whole = wholeNumber(view);
        return whole ? QVariant(*whole) : QVariant(realNumber(view));
    }
    case DateOid: // "yyyy-MM-dd": ASCII
        return QVariant(QString::fromLatin1(text, length));
    case ByteaOid:
        return bytesValue(text, length);
    case TimeOid:
        return timeValue(view);
    case TimestampOid:
        return dateTimeValue(view);
    default:
        return QVariant(QString::fromUtf8(text, length));
    }
}

} // namespace db
