/*
 * Turns placed bands into separated lines, skipping titles and page headers and footers. The first
 * column header fixes the columns by the left and right edges of its texts, and later bands drop
 * each text into the column its anchor falls in. The columns and the header flag last for the
 * whole export, so a header repeated on a later page is skipped while its columns stay in force.
 */
#include "platform/report/export/DelimitedExport.h"

#include <QLocale>

#include <cmath>

namespace report {

namespace {

// A number as a spreadsheet reads it: "." for decimals, no thousands, nothing around it, with
// the decimals its mask shows. A mask without decimals that pads with zeros ("00000000") makes
// a code, not an amount: it keeps its printed text.
QString plainText(const PlacedItem &item)
{
    const QVariant &value = item.value;
    const QMetaType::Type type = QMetaType::Type(value.typeId());
    const bool number = type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int
                     || type == QMetaType::LongLong || type == QMetaType::UInt || type == QMetaType::ULongLong;
    const QString &mask = item.element.mask;
    if (!number)
        return item.element.text;
    const double amount = value.toDouble();
    if (!std::isfinite(amount))
        return item.element.text;
    const qsizetype point = mask.indexOf(u'.');
    if (point >= 0) {
        int decimals = 0;
        // Counts the digit places right after the point and stops at any other character:
        // "#,##0.00" gives 2, so 12000 is written as "12000.00".
        while (point + 1 + decimals < mask.size() && (mask[point + 1 + decimals] == u'0' || mask[point + 1 + decimals] == u'#'))
            ++decimals;
        return QString::number(amount, 'f', decimals);
    }
    // 'f' with the shortest precision avoids exponents and needless zeros: 1234567.5 stays
    // "1234567.5".
    if (mask.isEmpty() || mask.contains(u','))
        return QLocale::c().toString(amount, 'f', QLocale::FloatingPointShortest).remove(u',');
    return item.element.text;
}

// Where a text stands across the page: its first letter, its last, or its middle.
double anchor(const Element &element)
{
    // The tiny inset settles texts on an edge two columns share. With columns 0-20 and 20-40, a
    // left-aligned text at 20 goes to the second and a right-aligned one ending at 20 to the
    // first.
    switch (element.alignment) {
    case Alignment::Right: return element.left + element.width - 1e-6;
    case Alignment::Center: return element.left + element.width / 2;
    case Alignment::Left: break;
    }
    return element.left + 1e-6;
}

} // namespace

QString DelimitedExport::cell(QString text) const
{
    if (text.contains(m_separator) || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        return u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return text;
}

// The column a text stands in, or the nearest one.
int DelimitedExport::columnOf(const Element &element) const
{
    const double x = anchor(element);
    int nearest = 0;
    double distance = 1e300;
    for (int c = 0; c < int(m_columns.size()); ++c) {
        const Column &column = m_columns[size_t(c)];
        // Zero inside the column, else the gap to its nearer edge: for x = 27, column 0-20 is 7
        // away and column 30-50 only 3, so the second wins. On a tie the earlier column stays.
        const double away = x < column.left ? column.left - x : x > column.right ? x - column.right : 0;
        if (away < distance) {
            distance = away;
            nearest = c;
        }
    }
    return nearest;
}

QStringList DelimitedExport::cells(const PlacedBand &band) const
{
    const std::vector<const PlacedItem *> items = textItems(band);
    QStringList out;
    // The header's own texts define the columns, so they go out one to one, as do all texts while
    // no columns are known.
    if (m_columns.empty() || band.kind == BandKind::ColumnHeader) {
        for (const PlacedItem *item : items)
            out << cell(plainText(*item));
        return out;
    }
    if (items.empty())
        return out;
    std::vector<QStringList> columns(m_columns.size());
    for (const PlacedItem *item : items)
        columns[size_t(columnOf(item->element))] << plainText(*item);
    // Texts sharing a column are joined before quoting, so the quotes enclose the whole cell. A
    // column without text still gives an empty cell, which keeps the later ones in place.
    for (const QStringList &texts : columns)
        out << cell(texts.join(u' '));
    return out;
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
            // The columns must be filled before cells() handles the bands below. textItems() sorts
            // them left to right, the order in which the cells are written.
            for (const PlacedItem *item : textItems(band))
                m_columns.push_back({item->element.left, item->element.left + item->element.width});
        }
        const QStringList line = cells(band);
        if (!line.isEmpty())
            out += line.join(m_separator) + QStringLiteral("\r\n");
    }
    write(out);
}

} // namespace report
