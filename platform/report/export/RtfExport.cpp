/*
 * Turns each laid-out page into a string of RTF that holds ASCII only, then hands it to write(),
 * which puts the header out ahead of the first one. The footer's brace closes the group that the
 * header opens.
 */
#include "platform/report/export/RtfExport.h"

namespace report {

namespace {
QString escaped(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (c == u'\\' || c == u'{' || c == u'}')
            out += u'\\' + QString(c);
        else if (c == u'\n')
            out += QStringLiteral("\\line ");
        else if (u < 0x80)
            out += c;
        else
            out += QStringLiteral("\\u%1?").arg(qint16(u)); // signed, as RTF wants it
    }
    return out;
}
} // namespace

QString RtfExport::header()
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\r\n");
}

void RtfExport::addPage(const Page &page)
{
    QString out = m_firstPage ? QString() : QStringLiteral("\\page\r\n");
    m_firstPage = false;
    for (const PlacedBand &band : page.bands) {
        const auto items = textItems(band);
        // A band without texts leaves no empty paragraph behind.
        if (items.empty())
            continue;
        QStringList texts;
        for (const PlacedItem *item : items)
            texts << (item->element.font.bold ? QStringLiteral("{\\b %1}") : QStringLiteral("%1")).arg(escaped(item->element.text));
        out += texts.join(QStringLiteral("\\tab ")) + QStringLiteral("\\par\r\n");
    }
    write(out);
}

} // namespace report
