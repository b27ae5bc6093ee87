#include "SampleReport.h"

#include "platform/report/render/FontConversion.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

Element richText(const QString &html)
{
    Element e = sample::label(QStringLiteral("Nota"), html, 80, 100);
    e.kind = ElementKind::RichText;
    e.height = 20;
    return e;
}

// The height in points of each word as the PDF of `report` prints it (0 when it is missing).
QList<double> printedHeights(const Report &report, const QStringList &words)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("texto.pdf"));
    EXPECT_TRUE(sample::exportPdf(report, pdf));
    const QString boxes = sample::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<double> heights;
    for (const QString &word : words) {
        const QRegularExpression box(QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">") + word + u'<');
        const QRegularExpressionMatch m = box.match(boxes);
        heights << (m.hasMatch() ? m.captured(2).toDouble() - m.captured(1).toDouble() : 0);
    }
    return heights;
}

} // namespace

// A size written in points inside rich text prints as large as a label of that size, and the band
// makes room for it.
TEST(RichTextSize, PointSizesPrintAndMeasureLikeLabelsOfThatSize)
{
    Element label = sample::label(QStringLiteral("Etiqueta"), QStringLiteral("Etiqueta"), 10, 60);
    label.font.size = 14;
    label.height = 10;
    Report report;
    report.bands = {sample::band(BandKind::Summary, QStringLiteral("Resumen"), 30,
                                 {label, richText(QStringLiteral("<p><span style=\"font-size:14pt\">Enriquecido</span></p>"))})};
    const QList<double> heights = printedHeights(report, {QStringLiteral("Etiqueta"), QStringLiteral("Enriquecido")});
    EXPECT_GT(heights[0], 12.0);
    EXPECT_NEAR(heights[1], heights[0], heights[0] * 0.15);

    Font small;
    small.size = 8;
    Font large;
    large.size = 28;
    const double expected = textHeight(QStringLiteral("A"), large, 100, false);
    EXPECT_NEAR(richTextHeight(QStringLiteral("<p><span style=\"font-size:28pt\">A</span></p>"), small, 100), expected,
                expected * 0.25);
}
