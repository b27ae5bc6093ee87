#include "platform/report/render/FontConversion.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace report {

namespace {

// Templates name the fonts of the offices' machines. The metric-compatible free fonts stand in
// for them, so a text that fits its box where the template was drawn fits here too.
bool substituteOfficeFonts()
{
    static const std::pair<const char *, QStringList> substitutes[] = {
        {"Arial", {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {"Helvetica", {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {"Times New Roman", {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")}},
        {"Times", {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")}},
        {"Courier New", {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}},
        {"Courier", {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}},
        {"Arial Narrow", {QStringLiteral("Liberation Sans Narrow")}},
        {"Calibri", {QStringLiteral("Carlito")}},
        {"Cambria", {QStringLiteral("Caladea")}},
    };
    for (const auto &[family, free] : substitutes)
        QFont::insertSubstitutions(QString::fromLatin1(family), free);
    return true;
}

int pixelSizeInUnits(double points) { return qMax(1, qRound(points * 10)); }

void toUnits(QTextCharFormat &format)
{
    format.setProperty(QTextFormat::FontPixelSize, pixelSizeInUnits(format.fontPointSize()));
    format.clearProperty(QTextFormat::FontPointSize);
}

// A document would turn point sizes into pixels at the screen's resolution, a tenth of what
// they measure in the layout's unit: every such size becomes a pixel size of that unit.
void pointSizesToUnits(QTextDocument &document)
{
    // Gathered first: changing a format splits and joins the fragments being walked.
    struct Fragment {
        int from, to;
        QTextCharFormat format;
    };
    QList<Fragment> sized;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().hasProperty(QTextFormat::FontPointSize))
                sized << Fragment{f.position(), f.position() + f.length(), f.charFormat()};
        }
    QTextCursor cursor(&document);
    for (Fragment &fragment : sized) {
        toUnits(fragment.format);
        cursor.setPosition(fragment.from);
        cursor.setPosition(fragment.to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(fragment.format);
    }
    // An empty paragraph has no fragment: its line is as high as its block's own format says,
    // and a blank line of a letter would shrink to a tenth of a line.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCharFormat format = block.charFormat();
        if (!format.hasProperty(QTextFormat::FontPointSize))
            continue;
        toUnits(format);
        cursor.setPosition(block.position());
        cursor.setBlockCharFormat(format);
    }
}

} // namespace

QFont layoutFont(const Font &font)
{
    static const bool substituted = substituteOfficeFonts();
    Q_UNUSED(substituted);
    QFont f(font.family);
    f.setPixelSize(pixelSizeInUnits(font.size > 0 ? font.size : 10));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    if (font.stretch != 100)
        f.setStretch(font.stretch);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Letters stay letters: a ligature ("fi") would reach a PDF's text as one sign, and a
    // search or copy of "Edificio" would miss it.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

QTextOption wrappingOption(Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

double textHeight(const QString &text, const Font &font, double width, bool wordWrap)
{
    const QRectF area(0, 0, width * kUnitsPerMm, 1e7);
    if (!wordWrap)
        return QFontMetricsF(layoutFont(font)).boundingRect(area, 0, text).height() / kUnitsPerMm;
    // Measured as the painter wraps it, which takes a painter: a one-pixel picture serves, since
    // fonts are sized in pixels of the layout unit whatever the device.
    QImage picture(1, 1, QImage::Format_ARGB32);
    QPainter painter(&picture);
    painter.setFont(layoutFont(font));
    return painter.boundingRect(area, text, wrappingOption(Qt::AlignLeft | Qt::AlignTop)).height() / kUnitsPerMm;
}

std::unique_ptr<QTextDocument> richTextDocument(const QString &html, const Font &font, double width)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(layoutFont(font));
    document->setHtml(html);
    pointSizesToUnits(*document);
    document->setTextWidth(width * kUnitsPerMm);
    return document;
}

double richTextHeight(const QString &html, const Font &font, double width)
{
    return richTextDocument(html, font, width)->size().height() / kUnitsPerMm;
}

} // namespace report
