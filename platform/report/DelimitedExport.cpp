/*
 * Writes the data bands of each page as separated lines, gathered into one string per page. Page
 * titles, headers and footers are dropped, and m_headerWritten lasts from page to page, so the
 * column header appears once and the pages join into one table.
 */
#include "platform/report/DelimitedExport.h"

namespace report {

QString DelimitedExport::cell(QString text) const
{
    if (m_separator == u'\t') {
        text.replace(u'\t', u' ');
        // The pair goes before the lone line feed, so it becomes one space and leaves no carriage
        // return behind.
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        return text.replace(u'\n', u' ');
    }
    // For example, 5" pipe becomes "5"" pipe".
    if (text.contains(m_separator) || text.contains(u'"') || text.contains(u'\n'))
        return u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return text;
}

void DelimitedExport::addPage(const Page &page)
{
    QString out;
    for (const PlacedBand &band : page.bands) {
        if (band.kind == BandKind::Title || band.kind == BandKind::PageHeader || band.kind == BandKind::PageFooter)
            continue;
        if (band.kind == BandKind::ColumnHeader) {
            if (m_headerWritten)
                continue;
            m_headerWritten = true;
        }
        QStringList cells;
        for (const PlacedItem *item : textItems(band))
            cells << cell(item->element.text);
        if (!cells.isEmpty())
            out += cells.join(m_separator) + QStringLiteral("\r\n");
    }
    write(out);
}

} // namespace report
