#include "platform/report/render/FontConversion.h"

#include <QFontMetricsF>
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

} // namespace

QFont layoutFont(const Font &font)
{
    static const bool substituted = substituteOfficeFonts();
    Q_UNUSED(substituted);
    QFont f(font.family);
    f.setPixelSize(qMax(1, qRound((font.size > 0 ? font.size : 10) * 10)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Letters stay letters: a ligature ("fi") would reach a PDF's text as one sign, and a
    // search or copy of "Edificio" would miss it.
    f.setStyleStrategy(QFont::PreferNoShaping);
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
