/*
 * Draws a laid-out page on any painter. paint() scales the painter once, so everything below it
 * works in layout units and no helper needs the device's resolution. Bands are drawn in order,
 * each as background, items, then frame, so later drawing covers earlier. paintItem() picks the
 * helper by the element's role and kind. The helpers share one painter and set the pen and font
 * they need, relying on nothing left by the previous item.
 */
#include "platform/report/render/PagePainter.h"

#include "platform/report/barcode/Barcode.h"
#include "platform/report/render/ElementRole.h"
#include "platform/report/render/FontConversion.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

namespace report {

namespace {

QRectF units(double left, double top, double width, double height)
{
    return QRectF(left * kUnitsPerMm, top * kUnitsPerMm, width * kUnitsPerMm, height * kUnitsPerMm);
}

QRectF units(const Element &e) { return units(e.left, e.top, e.width, e.height); }
QRectF units(const QRectF &mm) { return units(mm.left(), mm.top(), mm.width(), mm.height()); }

Qt::Alignment qtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

// A bar-code element holds digits; a label in a bar-code font holds the font's bytes, one
// character per byte.
BarcodePattern barsOf(const Element &element)
{
    if (element.kind == ElementKind::BarCode)
        return barcodeFromDigits(element.barcode, element.text);
    return barcodeFromFontText(element.font.family, element.text.toLatin1());
}

} // namespace

PagePainter::PagePainter(QPainter &painter, double dotsPerMm) : m_painter(painter), m_dotsPerMm(dotsPerMm) {}

void PagePainter::paint(const Page &page)
{
    m_painter.save();
    // At 600 dpi there are 600 / 25.4 dots to a millimetre against 720 / 25.4 units, so the scale
    // is 600 / 720, about 0.83.
    m_painter.scale(m_dotsPerMm / kUnitsPerMm, m_dotsPerMm / kUnitsPerMm);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    for (const PlacedBand &band : page.bands) {
        const QRectF rect = units(band.rect);
        if (band.color.alpha() > 0)
            m_painter.fillRect(rect, band.color);
        for (const PlacedItem &item : band.items)
            paintItem(item);
        // Drawn after the items, so that their backgrounds do not cover the band's lines.
        paintFrame(band.frame, rect);
    }
    m_painter.restore();
}

void PagePainter::paintItem(const PlacedItem &item)
{
    const Element &element = item.element;
    const QRectF rect = units(element);
    // A shape fills itself with its brush; a filled box here would show in the corners around an
    // ellipse.
    if (element.background.alpha() > 0 && element.kind != ElementKind::Shape)
        m_painter.fillRect(rect, element.background);
    // Tested before the kind, since a label in a bar-code font would otherwise fall to the default
    // case and print as characters.
    if (drawsBars(element)) {
        paintBars(element, rect);
    } else {
        switch (element.kind) {
        case ElementKind::Shape: paintShape(element, rect); break;
        case ElementKind::Image:
        case ElementKind::DataImage: paintImage(item, rect); break;
        case ElementKind::RichText:
        case ElementKind::DataRichText: paintRichText(element, rect); break;
        default: paintText(element, rect); break;
        }
    }
    // A shape already uses the frame's colour and width for its outline.
    if (element.kind != ElementKind::Shape)
        paintFrame(element.frame, rect);
}

// A font that prints its digits under the bars gives them the bottom fifth of the element; the
// bars keep the rest.
void PagePainter::paintBars(const Element &element, const QRectF &rect)
{
    const QString digits = element.kind == ElementKind::BarCode
                               ? QString()
                               : humanReadableFromFontText(element.font.family, element.text.toLatin1());
    if (digits.isEmpty()) {
        paintBarcode(m_painter, rect, barsOf(element), element.font.color);
        return;
    }
    // An element 20 mm high gives 4 mm to the digits and 16 mm to the bars.
    const qreal lineHeight = rect.height() / 5;
    paintBarcode(m_painter, rect.adjusted(0, 0, 0, -lineHeight), barsOf(element), element.font.color);
    // The default font, because the element's own would draw the digits as bars again.
    QFont font = layoutFont(Font());
    // Four fifths of the strip leaves room for the line's spacing; the minimum of 1 is there
    // because Qt refuses a pixel size of zero.
    font.setPixelSize(qMax(1, qRound(lineHeight * 0.8)));
    m_painter.setFont(font);
    m_painter.setPen(element.font.color);
    m_painter.drawText(QRectF(rect.left(), rect.bottom() - lineHeight, rect.width(), lineHeight),
                       Qt::AlignHCenter | Qt::AlignBottom, digits);
}

void PagePainter::paintText(const Element &element, const QRectF &rect)
{
    if (element.text.isEmpty())
        return;
    // The same conversion the layout measured with, including any stretch it set to condense the
    // line.
    m_painter.setFont(layoutFont(element.font));
    m_painter.setPen(element.font.color);
    const Qt::Alignment alignment = qtAlignment(element.alignment) | Qt::AlignTop;
    // Wrapping must use the option textHeight() measured with, or the lines could break elsewhere
    // and outgrow the stretched height.
    if (element.wordWrap)
        m_painter.drawText(rect, element.text, wrappingOption(alignment));
    else
        m_painter.drawText(rect, int(alignment), element.text);
}

void PagePainter::paintShape(const Element &element, const QRectF &rect)
{
    // A width of 0 still draws: Qt takes such a pen as a line one device pixel wide.
    m_painter.setPen(QPen(element.frame.color, element.frame.width * kUnitsPerMm));
    m_painter.setBrush(element.background.alpha() > 0 ? QBrush(element.background) : Qt::NoBrush);
    switch (element.shape) {
    case ShapeKind::Rectangle: m_painter.drawRect(rect); break;
    // The radii are percentages of half the width and half the height: a box of 40 by 20 mm gets
    // corners of 2 by 1 mm.
    case ShapeKind::RoundedRectangle: m_painter.drawRoundedRect(rect, 10, 10, Qt::RelativeSize); break;
    case ShapeKind::Ellipse: m_painter.drawEllipse(rect); break;
    case ShapeKind::HorizontalLine:
        m_painter.drawLine(QPointF(rect.left(), rect.center().y()), QPointF(rect.right(), rect.center().y()));
        break;
    case ShapeKind::VerticalLine:
        m_painter.drawLine(QPointF(rect.center().x(), rect.top()), QPointF(rect.center().x(), rect.bottom()));
        break;
    }
    // The painter is shared, so a fill left set would colour the inside of later outlines.
    m_painter.setBrush(Qt::NoBrush);
}

void PagePainter::paintImage(const PlacedItem &item, const QRectF &rect)
{
    if (item.image.isNull())
        return;
    QRectF target = rect;
    if (!item.element.stretchImage) {
        // A picture of 100 by 50 pixels in a box of 40 by 40 mm is drawn 40 by 20 mm. Just the
        // size changes, so it stays at the box's top left corner.
        const QSizeF fitted = QSizeF(item.image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        target.setSize(fitted);
    }
    m_painter.drawImage(target, item.image);
}

void PagePainter::paintRichText(const Element &element, const QRectF &rect)
{
    // Built as richTextHeight() builds it, so the lines break where they were measured.
    const auto document = richTextDocument(element.text, element.font, element.width);
    QAbstractTextDocumentLayout::PaintContext context;
    // Applies to text whose HTML names no colour of its own.
    context.palette.setColor(QPalette::Text, element.font.color);
    context.clip = QRectF(0, 0, rect.width(), rect.height());
    // Undoes the shift and the clip below, which would otherwise move and cut the items that
    // follow.
    m_painter.save();
    m_painter.translate(rect.topLeft());
    m_painter.setClipRect(context.clip);
    document->documentLayout()->draw(&m_painter, context);
    m_painter.restore();
}

void PagePainter::paintFrame(const Frame &frame, const QRectF &rect)
{
    if (!frame.any())
        return;
    // Square caps run half the line's width past each end, so two sides that meet leave no notch
    // at the corner.
    m_painter.setPen(QPen(frame.color, frame.width * kUnitsPerMm, Qt::SolidLine, Qt::SquareCap));
    if (frame.left)
        m_painter.drawLine(rect.topLeft(), rect.bottomLeft());
    if (frame.top)
        m_painter.drawLine(rect.topLeft(), rect.topRight());
    if (frame.right)
        m_painter.drawLine(rect.topRight(), rect.bottomRight());
    if (frame.bottom)
        m_painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

} // namespace report
