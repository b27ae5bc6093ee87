#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace sys {

// The Windows code page of files exchanged with other programs of the offices. It is Latin-1
// but for 0x80-0x9F, where it puts the euro sign, typographic quotes and a few letters.

// Every character becomes its byte; what the code page cannot hold becomes "?".
QByteArray toWindows1252(const QString &text);
// Whether every character of `text` has a byte of its own.
bool fitsWindows1252(const QString &text);
// Every byte becomes its character; the five bytes the code page leaves unused stand for the
// control characters of the same number, as Windows reads them.
QString fromWindows1252(const QByteArray &bytes);
// The text of bytes another program wrote: UTF-8 when they are valid UTF-8, else the code page.
QString fromUtf8OrWindows1252(QByteArrayView bytes);
// Whether `bytes` hold a byte past ASCII and are valid UTF-8: only then do the two readings differ
// and UTF-8 is the one meant.
bool isUtf8BeyondAscii(QByteArrayView bytes);

} // namespace sys
