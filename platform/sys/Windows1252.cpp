#include "platform/sys/Windows1252.h"

#include <algorithm>

namespace sys {

namespace {

// The characters of the bytes 0x80-0x9F; 0 where the code page leaves the byte unused.
constexpr char16_t kHigh[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
                                0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// The byte of `c`, or -1 when the code page has none.
int byteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c && c != 0)
            return 0x80 + i;
    return -1;
}

} // namespace

QByteArray toWindows1252(const QString &text)
{
    // One byte for each character, written in place: appended one by one, a log of a list of fifty
    // thousand payments took longer to encode than to write.
    QByteArray out(text.size(), Qt::Uninitialized);
    char *byte = out.data();
    for (const QChar c : text) {
        const int b = byteOf(c.unicode());
        *byte++ = b < 0 ? '?' : char(b);
    }
    return out;
}

bool fitsWindows1252(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return byteOf(c.unicode()) >= 0; });
}

QString fromWindows1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        const char16_t high = byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : 0;
        out.append(QChar(high ? high : char16_t(byte)));
    }
    return out;
}

QString fromUtf8OrWindows1252(QByteArrayView bytes)
{
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : fromWindows1252(bytes.toByteArray());
}

bool isUtf8BeyondAscii(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; })
           && bytes.isValidUtf8();
}

} // namespace sys
