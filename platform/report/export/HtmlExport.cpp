/*
 * Builds one table per page and hands it to write() in one piece, with header() and footer()
 * giving the markup around the tables. Cells simply follow one another, so rows may differ in
 * their number of cells and a text's position on the page sets only its order.
 */
#include "platform/report/export/HtmlExport.h"

namespace report {

namespace {
QString cell(const Element &e)
{
    QString style;
    if (e.alignment != Alignment::Left)
        style += QStringLiteral("text-align:%1;").arg(e.alignment == Alignment::Right ? u"right" : u"center");
    if (e.font.bold)
        style += QStringLiteral("font-weight:bold;");
    // Escaping comes first; done after the line breaks it would turn their tags into visible text.
    const QString text = e.text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    // Both values go in through one arg() call, so a "%1" inside the text is not taken for a
    // placeholder.
    return style.isEmpty() ? QStringLiteral("<td>%1</td>").arg(text)
                           : QStringLiteral("<td style=\"%1\">%2</td>").arg(style, text);
}
} // namespace

QString HtmlExport::header()
{
    return QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                          "<style>table{border-collapse:collapse;margin-bottom:2em}td{padding:0 .5em}</style>\n"
                          "</head>\n<body>\n")
        .arg(m_title.toHtmlEscaped());
}

QString HtmlExport::footer() { return QStringLiteral("</body>\n</html>\n"); }

void HtmlExport::addPage(const Page &page)
{
    QString out = QStringLiteral("<table class=\"page\" id=\"page%1\">\n").arg(page.number);
    for (const PlacedBand &band : page.bands) {
        const auto items = textItems(band);
        if (items.empty())
            continue;
        out += QStringLiteral("<tr>");
        for (const PlacedItem *item : items)
            out += cell(item->element);
        out += QStringLiteral("</tr>\n");
    }
    write(out + QStringLiteral("</table>\n"));
}

} // namespace report
