/*
 * Turns font-encoded label texts and plain digits into bar patterns. Either way the input first
 * becomes a list of symbol values, is checked as a whole, and only then goes to the symbology
 * functions. Those index their width tables with the values unchecked, so the range checks here
 * must stay in front of them.
 */
#include "platform/report/barcode/Barcode.h"
#include "platform/report/barcode/BarcodeSymbology.h"

#include <optional>

namespace report {

namespace {

constexpr int kI25Start = '(';
constexpr int kI25Stop = ')';
constexpr int kI25FirstPair = 130;

bool sameFont(const QString &fontName, const char *font)
{
    return fontName.trimmed().compare(QLatin1String(font), Qt::CaseInsensitive) == 0;
}

// The Code 128 value that a byte of the font "BarCode 128" draws; none for a byte without a glyph.
std::optional<int> code128Value(unsigned char byte)
{
    // Value 0 would fall on byte 32, the space, so it has a byte of its own. The plain range
    // 33-138 gives 1-106; 127 and 128 therefore also give 95 and 96.
    switch (byte) {
    case 232: return 0;
    case 192: return 95;
    case 193: return 96;
    default:
        if (byte >= 33 && byte <= 32 + barcode::kCode128Stop)
            return byte - 32;
        return std::nullopt;
    }
}

// The digit pairs of an "I25HRd" text; none when it is no whole symbol.
std::optional<QList<int>> i25Pairs(const QByteArray &encoded)
{
    // With at least two bytes, the start and the stop cannot be the same byte. "()" passes and
    // gives an empty list, which differs from none.
    if (encoded.size() < 2 || encoded.front() != kI25Start || encoded.back() != kI25Stop)
        return std::nullopt;
    QList<int> pairs;
    for (qsizetype i = 1; i + 1 < encoded.size(); ++i) {
        // The cast matters where char is signed: bytes from 130 up would come out negative. Byte
        // 142 is pair 12.
        const int pair = static_cast<unsigned char>(encoded.at(i)) - kI25FirstPair;
        if (pair < 0 || pair > 99)
            return std::nullopt;
        pairs << pair;
    }
    return pairs;
}

BarcodePattern fromI25Font(const QByteArray &encoded)
{
    const std::optional<QList<int>> pairs = i25Pairs(encoded);
    return pairs ? barcode::interleaved2of5(*pairs) : BarcodePattern();
}

BarcodePattern fromCode128Font(const QByteArray &encoded)
{
    QList<int> values;
    for (char byte : encoded) {
        const std::optional<int> value = code128Value(static_cast<unsigned char>(byte));
        if (!value)
            return {};
        values << *value;
    }
    const auto isStart = [](int value) { return value >= 103 && value <= barcode::kCode128StartC; };
    if (values.size() < 2 || !isStart(values.front()) || values.back() != barcode::kCode128Stop)
        return {};
    // Between start and stop only 0-102 may stand; a second start or an early stop makes the text
    // no whole symbol.
    for (qsizetype i = 1; i + 1 < values.size(); ++i) {
        if (values.at(i) > 102)
            return {};
    }
    return barcode::code128(values);
}

// The pair values of a digit text, a "0" in front of an odd count; none when a character is no digit.
std::optional<QList<int>> digitPairs(const QString &digits)
{
    // The zero goes in front so that the number keeps its value: "123" is read as "0123" and gives
    // 1 and 23.
    const QString even = digits.size() % 2 == 0 ? digits : QLatin1Char('0') + digits;
    QList<int> pairs;
    for (qsizetype i = 0; i < even.size(); i += 2) {
        const QChar tens = even.at(i);
        const QChar units = even.at(i + 1);
        // Compared with "0" to "9" rather than by isDigit(), which also accepts digits of other
        // scripts that the subtraction below cannot turn into 0-9.
        if (tens < QLatin1Char('0') || tens > QLatin1Char('9') || units < QLatin1Char('0') || units > QLatin1Char('9'))
            return std::nullopt;
        pairs << (tens.unicode() - '0') * 10 + units.unicode() - '0';
    }
    return pairs;
}

} // namespace

bool isBarcodeFont(const QString &fontName)
{
    return sameFont(fontName, kInterleaved2of5Font) || sameFont(fontName, kCode128Font);
}

BarcodePattern barcodeFromFontText(const QString &fontName, const QByteArray &encoded)
{
    if (sameFont(fontName, kInterleaved2of5Font))
        return fromI25Font(encoded);
    if (sameFont(fontName, kCode128Font))
        return fromCode128Font(encoded);
    return {};
}

QString humanReadableFromFontText(const QString &fontName, const QByteArray &encoded)
{
    const std::optional<QList<int>> pairs = sameFont(fontName, kInterleaved2of5Font) ? i25Pairs(encoded) : std::nullopt;
    QString digits;
    // Each pair is padded to two digits, so bytes 135 and 142 between start and stop read "0512".
    // Where there are no pairs the loop does not run and the text stays empty.
    for (const int pair : pairs.value_or(QList<int>()))
        digits += QStringLiteral("%1").arg(pair, 2, 10, QLatin1Char('0'));
    return digits;
}

BarcodePattern barcodeFromDigits(BarcodeKind kind, const QString &digits)
{
    const std::optional<QList<int>> pairs = digitPairs(digits);
    if (!pairs)
        return {};
    if (kind == BarcodeKind::Interleaved2of5)
        return barcode::interleaved2of5(*pairs);
    // The check value is the start value plus each pair times its place, counted from 1, modulo
    // 103. For "1234": 105 + 1 * 12 + 2 * 34 = 185, which leaves 82, so the symbol is 105, 12, 34,
    // 82, 106.
    QList<int> values{barcode::kCode128StartC};
    int sum = barcode::kCode128StartC;
    for (qsizetype i = 0; i < pairs->size(); ++i) {
        values << pairs->at(i);
        sum += int(i + 1) * pairs->at(i);
    }
    values << sum % 103 << barcode::kCode128Stop;
    return barcode::code128(values);
}

} // namespace report
