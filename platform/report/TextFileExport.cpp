/*
 * Turns text into the bytes of the chosen encoding and sends them to the device. Everything passes
 * through write(), whose first call puts the header in front, so complete() gives header and
 * footer even when no page was written. Once failed() is true, write() sends nothing more.
 */
#include "platform/report/TextFileExport.h"

#include <QIODevice>

namespace report {

namespace {

// Windows-1252 is Latin-1 but for 0x80-0x9F; the characters it puts there are mapped back, the
// rest of what Latin-1 cannot hold becomes "?".
QByteArray toWindows1252(const QString &text)
{
    // Slot i stands for byte 0x80 + i, and 0 marks a byte without a character: U+2019 is in slot
    // 18 and becomes 0x92.
    static const char16_t high[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
                                      0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        char byte = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            byte = char(u);
        else
            for (int i = 0; i < 32; ++i)
                if (high[i] == u && u != 0)
                    byte = char(0x80 + i);
        out.append(byte);
    }
    return out;
}

} // namespace

void TextFileExport::write(const QString &text)
{
    // The flag is set before the header goes out, because write(header()) comes back into this
    // method and would otherwise recurse without end.
    if (!m_started) {
        m_started = true;
        write(header());
    }
    if (failed())
        return;
    const QByteArray bytes = m_encoding == Encoding::Utf8 ? text.toUtf8() : toWindows1252(text);
    if (device().write(bytes) != bytes.size())
        fail();
}

void TextFileExport::complete() { write(footer()); }

} // namespace report
