/*
 * Builds the XML in a string through a stream writer and moves it out piece by piece, leaving
 * encoding and file access to the base class. The writer remembers its open elements between
 * calls: header() opens the root, addPage() adds one complete page element and footer() closes the
 * root. Each of them empties the buffer through take().
 */
#include "platform/report/export/XmlExport.h"

#include "platform/report/model/TemplateEnums.h"

namespace report {

namespace {

QString mm(double value) { return QString::number(value, 'f', 1); }

bool allowedInXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString xmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Goes by code points, so a surrogate pair counts as one character above U+FFFF; tested unit
    // by unit, both halves would be replaced.
    for (const char32_t c : text.toUcs4()) {
        const char32_t kept = allowedInXml(c) ? c : char32_t(0xFFFD);
        out += QString::fromUcs4(&kept, 1);
    }
    return out;
}

} // namespace

XmlExport::XmlExport(const QString &path, QString title) : TextFileExport(path, Encoding::Utf8), m_title(std::move(title))
{
    m_xml.setAutoFormatting(true);
    m_xml.setAutoFormattingIndent(1);
}

QString XmlExport::take()
{
    if (m_xml.hasError())
        fail();
    QString text;
    // The writer goes on appending to the same buffer, so it is left empty here; otherwise the
    // next piece would repeat this one.
    std::swap(text, m_buffer);
    return text;
}

QString XmlExport::header()
{
    // The writer names no encoding when it writes into text; the file is UTF-8, so say so.
    m_xml.writeStartElement(QStringLiteral("report"));
    m_xml.writeAttribute(QStringLiteral("title"), xmlText(m_title));
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + take();
}

QString XmlExport::footer()
{
    m_xml.writeEndElement();
    m_xml.writeEndDocument();
    return take();
}

void XmlExport::addPage(const Page &page)
{
    // The root has to be open before the page element is. Left to write() below, the header would
    // come after the page in the writer and take the page's text with it.
    start();
    m_xml.writeStartElement(QStringLiteral("page"));
    m_xml.writeAttribute(QStringLiteral("number"), QString::number(page.number));
    for (const PlacedBand &band : page.bands) {
        m_xml.writeStartElement(QStringLiteral("band"));
        m_xml.writeAttribute(QStringLiteral("kind"), enumName(band.kind));
        m_xml.writeAttribute(QStringLiteral("name"), xmlText(band.name));
        for (const PlacedItem *item : textItems(band)) {
            const Element &e = item->element;
            m_xml.writeStartElement(QStringLiteral("item"));
            m_xml.writeAttribute(QStringLiteral("name"), xmlText(e.name));
            m_xml.writeAttribute(QStringLiteral("left"), mm(e.left));
            m_xml.writeAttribute(QStringLiteral("top"), mm(e.top));
            m_xml.writeAttribute(QStringLiteral("width"), mm(e.width));
            m_xml.writeAttribute(QStringLiteral("height"), mm(e.height));
            m_xml.writeCharacters(xmlText(e.text));
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }
    m_xml.writeEndElement();
    write(take());
}

} // namespace report
