#include "SampleReport.h"


#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

// The text a slip's label holds for a code in the font "I25HRd": "(" start, one character
// 130 + pair per two digits, ")" stop.
QString i25FontText(const QString &digits)
{
    QString text = QStringLiteral("(");
    for (qsizetype i = 0; i + 1 < digits.size(); i += 2)
        text += QChar(char16_t(130 + digits.mid(i, 2).toInt()));
    return text + u')';
}

// A report of one band holding `element`.
Report slipOf(const Element &element)
{
    Report report;
    Band band;
    band.kind = BandKind::Summary;
    band.height = 30;
    band.elements = {element};
    report.bands = {band};
    return report;
}

// The report's only page as a 300 dpi picture, read by zbarimg.
QString scan(const Element &element)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("boleta.pdf"));
    EXPECT_TRUE(sample::exportPdf(slipOf(element), pdf));
    sample::run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("boleta"))});
    return sample::run(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), dir.filePath(QStringLiteral("boleta.png"))}).trimmed();
}

Element barcodeElement(ElementKind kind, const QString &text)
{
    Element e;
    e.kind = kind;
    e.left = 20;
    e.top = 5;
    e.width = 110;
    e.height = 15;
    e.text = text;
    return e;
}

} // namespace

TEST(BarcodeInPdf, PaymentCodesScanBackToTheirDigits)
{
    // A Pago Fácil slip code: agreement, amounts, due dates and check digits, 42 digits.
    const QString pagoFacil = QStringLiteral("044712345000012345026075000000150012345067");
    Element label = barcodeElement(ElementKind::Label, i25FontText(pagoFacil));
    label.font.family = QStringLiteral("I25HRd");
    label.font.size = 15;
    EXPECT_EQ(scan(label), pagoFacil);

    Element i25 = barcodeElement(ElementKind::BarCode, QStringLiteral("12345678901234"));
    EXPECT_EQ(scan(i25), QStringLiteral("12345678901234"));

    Element code128 = barcodeElement(ElementKind::BarCode, QStringLiteral("2900123456789012"));
    code128.barcode = BarcodeKind::Code128C;
    EXPECT_EQ(scan(code128), QStringLiteral("2900123456789012"));
}

// The font "I25HRd" prints the code's digits under its bars, as a network's slip shows them; the
// bars still scan.
TEST(BarcodeInPdf, TheHumanReadableFontPrintsItsDigitsUnderTheBars)
{
    const QString pagoFacil = QStringLiteral("044712345000012345026075000000150012345067");
    Element label = barcodeElement(ElementKind::Label, i25FontText(pagoFacil));
    label.font.family = QStringLiteral("I25HRd");
    label.font.size = 15;
    const Report report = slipOf(label);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("boleta.pdf"));
    ASSERT_TRUE(sample::exportPdf(report, pdf));
    const QString words = sample::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression digitsAt(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*>") + pagoFacil + u'<');
    const QRegularExpressionMatch match = digitsAt.match(words);
    ASSERT_TRUE(match.hasMatch()) << words.toStdString();
    const double pointsPerMm = 72 / 25.4;
    const double elementTop = (report.page.marginTop + label.top) * pointsPerMm;
    EXPECT_GT(match.captured(1).toDouble(), elementTop + label.height * 0.6 * pointsPerMm); // under the bars
    EXPECT_EQ(scan(label), pagoFacil);
}
