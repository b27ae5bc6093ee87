/*
 * Measures how tall plain and rich text comes out at a given width. Widths are multiplied by
 * kUnitsPerMm for the layout and heights divided by it again, so callers stay in their own unit.
 */
#include "platform/report/FontConversion.h"

#include <QFontMetricsF>
#include <QTextDocument>

namespace report {

QFont layoutFont(const Font &font)
{
    QFont f(font.family);
    // Size 8.5 gives 85 pixels; zero or less counts as 10 and gives 100.
    f.setPixelSize(qMax(1, qRound((font.size > 0 ? font.size : 10) * 10)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double textHeight(const QString &text, const Font &font, double width, bool wordWrap)
{
    const QFontMetricsF metrics(layoutFont(font));
    const QRectF area(0, 0, width * kUnitsPerMm, 1e7);
    return metrics.boundingRect(area, wordWrap ? Qt::TextWordWrap : 0, text).height() / kUnitsPerMm;
}

double richTextHeight(const QString &html, const Font &font, double width)
{
    QTextDocument document;
    document.setDefaultFont(layoutFont(font));
    document.setHtml(html);
    document.setTextWidth(width * kUnitsPerMm);
    return document.size().height() / kUnitsPerMm;
}

} // namespace report
