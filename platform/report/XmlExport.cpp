/*
 * Builds each page as one nested XML block and hands it to write() in a single call; the base
 * class adds the header and footer around the blocks.
 */
#include "platform/report/XmlExport.h"

#include "platform/report/TemplateEnums.h"

namespace report {

namespace {
// Escapes ampersands, angle brackets and double quotes, which serves element text as well as the
// double-quoted attributes.
QString attribute(const QString &text) { return text.toHtmlEscaped(); }
QString mm(double value) { return QString::number(value, 'f', 1); }
} // namespace

QString XmlExport::header()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report title=\"%1\">\n").arg(attribute(m_title));
}

void XmlExport::addPage(const Page &page)
{
    QString out = QStringLiteral(" <page number=\"%1\">\n").arg(page.number);
    for (const PlacedBand &band : page.bands) {
        out += QStringLiteral("  <band kind=\"%1\" name=\"%2\">\n").arg(enumName(band.kind), attribute(band.name));
        for (const PlacedItem *item : textItems(band)) {
            const Element &e = item->element;
            // All values go in through one arg() call, so a "%2" inside a name or text is not
            // taken for a marker.
            out += QStringLiteral("   <item name=\"%1\" left=\"%2\" top=\"%3\" width=\"%4\" height=\"%5\">%6</item>\n")
                       .arg(attribute(e.name), mm(e.left), mm(e.top), mm(e.width), mm(e.height), attribute(e.text));
        }
        out += QStringLiteral("  </band>\n");
    }
    write(out + QStringLiteral(" </page>\n"));
}

} // namespace report
