/*
 * Encodes text and writes it to the device, with the header ahead of whatever comes first.
 */
#include "platform/report/export/TextFileExport.h"

#include "platform/sys/Windows1252.h"

#include <QIODevice>

namespace report {

void TextFileExport::start()
{
    if (!m_started) {
        // Set before the header is written: write() calls start() again and would otherwise
        // recurse without end.
        m_started = true;
        write(header());
    }
}

void TextFileExport::write(const QString &text)
{
    start();
    if (failed())
        return;
    const QByteArray bytes = m_encoding == Encoding::Utf8 ? text.toUtf8() : sys::toWindows1252(text);
    if (device().write(bytes) != bytes.size())
        fail();
}

void TextFileExport::complete()
{
    start();
    write(footer());
}

} // namespace report
