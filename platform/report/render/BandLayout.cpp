/*
 * Turns a template band and the current row into a placed band with finished text, pictures and
 * page positions. layout() works on a copy of each visible element, so the template keeps its own
 * text, font and size. Expressions are compiled on first use and kept by element address.
 * accumulate(), resetTotals() and layout() all reach the same entry, so a total shows the rows
 * accumulated since its last reset. Pictures read from files are kept by path.
 */
#include "platform/report/render/BandLayout.h"

#include "platform/report/render/ElementRole.h"
#include "platform/report/render/FontConversion.h"
#include "platform/report/data/ValueFormat.h"
#include "platform/sys/Clock.h"

#include <QDateTime>
#include <QFontMetricsF>

namespace report {

namespace {

QVariant fieldValue(const Element &element, const RowContext &context)
{
    // A field the context cannot supply becomes an invalid QVariant, not an error.
    return context.field(element.dataSet, element.dataField).value_or(QVariant());
}

QString systemText(const Element &element, const RowContext &context, const QString &title)
{
    // The program's clock, so that a report printed while a day is held shows that day.
    const QDateTime now = sys::Clock::now();
    switch (element.systemData) {
    case SystemDataKind::PageNumber: return QString::number(context.page);
    case SystemDataKind::Date: return formatValue(now.date());
    case SystemDataKind::Time: return formatValue(now.time());
    case SystemDataKind::DateTime: return formatValue(now);
    case SystemDataKind::ReportTitle: return title;
    case SystemDataKind::DetailNumber: return QString::number(context.detailNumber);
    }
    return {};
}

// A line longer than its box prints condensed to the box's width rather than cut, down to half
// the face's width; a line longer still is cut there.
void condenseToFit(Element &element)
{
    constexpr int kNarrowest = 50;
    // Measured anew on each call with the font as it then stands; dividing by the unit gives
    // millimetres, like the element's width.
    const auto widest = [&element] {
        const QFontMetricsF metrics(layoutFont(element.font));
        qreal width = 0;
        for (const QString &line : element.text.split(u'\n'))
            width = qMax(width, metrics.horizontalAdvance(line));
        return width / kUnitsPerMm;
    };
    const double needed = widest();
    // Past this test `needed` is above a positive width, so the division below cannot be by zero.
    if (element.width <= 0 || needed <= element.width)
        return;
    // A 50 mm line in a 40 mm box gets stretch 80. Glyph widths do not shrink exactly in
    // proportion, and the face may already have been condensed, so the loop measures again and
    // steps down by one until the line fits or reaches 50.
    element.font.stretch = qMax(kNarrowest, int(100 * element.width / needed));
    while (element.font.stretch > kNarrowest && widest() > element.width)
        --element.font.stretch;
}

} // namespace

Expression &BandLayout::compiled(const Element &element)
{
    // The key is the address: elements must stay where they are during a run, and a copy would
    // start an entry with totals of its own.
    Compiled &entry = m_expressions[&element];
    // A band handler may give an element another expression between bands. A new entry's empty
    // text stands for the empty expression, which is as invalid as a default one.
    if (entry.text != element.text) {
        entry.text = element.text;
        // Replaces the whole expression, so totals gathered under the old text are gone.
        entry.expression = Expression::parse(element.text);
    }
    return entry.expression;
}

QString BandLayout::textOf(const Element &element, const RowContext &context, QVariant &value)
{
    switch (element.kind) {
    case ElementKind::DataField:
    case ElementKind::DataRichText:
        // `value` is set just for data fields and expressions; for other kinds it stays as the
        // caller passed it.
        value = fieldValue(element, context);
        return formatValue(value, element.mask);
    case ElementKind::Expression:
        value = compiled(element).evaluate(context);
        return formatValue(value, element.mask);
    case ElementKind::SystemData: return systemText(element, context, m_title);
    case ElementKind::BarCode:
        return element.dataField.isEmpty() ? element.text : fieldValue(element, context).toString();
    default: return element.text;
    }
}

QImage BandLayout::imageOf(const Element &element, const RowContext &context)
{
    if (element.kind == ElementKind::DataImage)
        return QImage::fromData(fieldValue(element, context).toByteArray());
    if (element.kind != ElementKind::Image || element.text.isEmpty())
        return {};
    // A template names its pictures beside itself, wherever the program was started from.
    const QString path = m_pictureFolder.absoluteFilePath(element.text);
    // The absolute path is the key, so a logo repeated on each page is read once. A null picture
    // is kept too, and a missing file is not tried again.
    auto it = m_pictures.find(path);
    if (it == m_pictures.end())
        it = m_pictures.insert(path, QImage(path)); // a picture that fails stays out
    return *it;
}

PlacedBand BandLayout::layout(const Band &band, const RowContext &context, double x, double y, double width)
{
    PlacedBand placed{band.kind, band.name, QRectF(x, y, width, band.height), band.color, band.frame, {}};
    double height = band.height;
    for (const Element &element : band.elements) {
        if (!element.visible)
            continue;
        // From here changes go to the copy. The lookups still take `element`, because its address
        // finds the compiled expression.
        PlacedItem item{element, imageOf(element, context), {}};
        item.element.text = textOf(element, context, item.value);
        // Wrapped text breaks into lines instead, and rich text is left out because its HTML
        // source would be measured, tags included.
        if (!element.wordWrap && showsText(element) && !drawsBars(element) && element.kind != ElementKind::RichText
            && element.kind != ElementKind::DataRichText)
            condenseToFit(item.element);
        if (element.autoStretch && showsText(element)) {
            const double needed = element.kind == ElementKind::RichText || element.kind == ElementKind::DataRichText
                                      ? richTextHeight(item.element.text, element.font, element.width)
                                      : textHeight(item.element.text, element.font, element.width, element.wordWrap);
            item.element.height = qMax(element.height, needed);
        }
        // `top` is still relative to the band here. In a 10 mm band, an element at 4 mm that
        // stretches to 12 mm makes the band 16 mm high; the elements below it keep their own top.
        height = qMax(height, element.top + item.element.height);
        item.element.left += x;
        item.element.top += y;
        placed.items.push_back(std::move(item));
    }
    placed.rect.setHeight(height);
    return placed;
}

void BandLayout::accumulate(const std::vector<Band> &bands, const RowContext &context)
{
    for (const Band &band : bands)
        for (const Element &element : band.elements)
            if (element.kind == ElementKind::Expression) {
                Expression &expression = compiled(element);
                // Expressions without aggregates keep nothing between rows, so they are passed
                // over.
                if (expression.hasAggregates())
                    expression.accumulate(context);
            }
}

void BandLayout::resetTotals(const Band &band)
{
    for (const Element &element : band.elements)
        if (element.kind == ElementKind::Expression)
            compiled(element).reset();
}

} // namespace report
