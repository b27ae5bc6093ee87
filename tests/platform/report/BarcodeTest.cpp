/*
 * Turns barcode text into bars and checks the widths, then paints the bars and checks the pixels.
 * Glyph bytes or plain digits go in, and a pattern of alternating bar and space widths comes out,
 * counted in modules and starting with a bar. Expected patterns are written out by hand or built
 * by the other route, so font text and digits have to agree. Text that makes no whole symbol gives
 * an empty pattern, which the painter has to accept.
 */
#include "platform/report/barcode/Barcode.h"
#include "platform/report/barcode/BarcodeSymbology.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <vector>

namespace {

// The label text of the given byte values.
QByteArray bytes(const char *hex)
{
    // fromHex skips the spaces, so "28 8e" gives the two bytes 0x28 and 0x8e.
    return QByteArray::fromHex(hex);
}

std::vector<int> widths(const report::BarcodePattern &pattern)
{
    // A std::vector compares with the literal lists below and can be ordered in a std::set.
    return {pattern.widths.cbegin(), pattern.widths.cend()};
}

// A pair's byte is 130 plus its value: 0x8e is 142, so 12, and 0xa4 is 164, so 34.
TEST(BarcodeFontText, Interleaved2of5GlyphsAreStartPairsAndStop)
{
    // "(" 12 34 ")": start 1111; 1 (wide-narrow-narrow-narrow-wide) as bars interleaved with
    // 2 (n-w-n-n-w) as spaces; 3 (w-w-n-n-n) with 4 (n-n-w-n-w); stop 311.
    const report::BarcodePattern pattern = report::barcodeFromFontText(QStringLiteral("I25HRd"), bytes("28 8e a4 29"));
    EXPECT_EQ(widths(pattern), (std::vector<int>{1, 1, 1, 1, 3, 1, 1, 3, 1, 1, 1, 1, 3, 3,
                                                 3, 1, 3, 1, 1, 3, 1, 1, 1, 3, 3, 1, 1}));
    // 20 modules of quiet zone, 4 of start, 18 per pair (a digit has two wide elements of 3 and
    // three narrow ones of 1, so 9) and 5 of stop: 65.
    EXPECT_EQ(pattern.moduleCount(), 20 + 4 + 2 * 18 + 5);
}

TEST(BarcodeFontText, Code128GlyphsAreItsValues)
{
    // Start C, 12, 34, check 82, stop.
    const report::BarcodePattern pattern =
        report::barcodeFromFontText(QStringLiteral("barcode 128"), bytes("89 2c 42 72 8a"));
    // The check is (105 + 1 * 12 + 2 * 34) mod 103 = 185 mod 103 = 82; code128 gets it in the list
    // like the other values. These data bytes are value + 32: 0x72 is 114, so 82.
    EXPECT_EQ(pattern, report::barcode::code128({105, 12, 34, 82, 106}));
    EXPECT_EQ(pattern.moduleCount(), 20 + 4 * 11 + 13);
    // The font carries the values 0, 95 and 96 at 232, 192 and 193.
    EXPECT_EQ(report::barcodeFromFontText(QStringLiteral("BarCode 128"), bytes("89 e8 c0 c1 8a")),
              report::barcode::code128({105, 0, 95, 96, 106}));
}

TEST(BarcodeFontText, EveryCode128SymbolHasElevenModulesAndEvenBars)
{
    std::set<std::vector<int>> seen;
    for (int value = 0; value <= 106; ++value) {
        const std::vector<int> symbol = widths(report::barcode::code128({value}));
        int bars = 0;
        // Even indexes are bars, odd ones spaces.
        for (size_t i = 0; i < symbol.size(); i += 2)
            bars += symbol[i];
        // The stop, 106, is two modules longer because it closes with an extra bar.
        EXPECT_EQ(std::accumulate(symbol.begin(), symbol.end(), 0), value == 106 ? 13 : 11) << value;
        EXPECT_EQ(bars % 2, 0) << value;
        EXPECT_TRUE(seen.insert(symbol).second) << value << " repeats another symbol";
    }
}

TEST(BarcodeFontText, TextThatIsNoWholeSymbolDrawsNothing)
{
    // 0x81 is 129, one below the first pair glyph; 0xe6 is 230, one past the pair 99 at 229.
    const struct {
        const char *font;
        QByteArray text;
    } cases[] = {
        {"I25HRd", bytes("28 8e a4")},        // no stop
        {"I25HRd", bytes("8e a4 29")},        // no start
        {"I25HRd", bytes("28 81 29")},        // no pair glyph
        {"I25HRd", bytes("28 e6 29")},        // past the pair 99
        {"BarCode 128", bytes("2c 42 8a")},   // no start
        {"BarCode 128", bytes("89 2c 42")},   // no stop
        {"BarCode 128", bytes("89 20 8a")},   // the font has no glyph at 32
        {"BarCode 128", bytes("89 89 8a")},   // a start inside the data
        {"Arial", bytes("28 8e 29")},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(report::barcodeFromFontText(QLatin1String(c.font), c.text).isEmpty()) << c.font << " " << c.text.toHex(' ').constData();
    EXPECT_TRUE(report::isBarcodeFont(QStringLiteral("i25hrd")));
    EXPECT_FALSE(report::isBarcodeFont(QStringLiteral("Arial")));
}

TEST(BarcodeDigits, SameBarsAsTheFontText)
{
    // An odd count of digits gets a leading zero: "234" is coded as 02 34, and 130 + 2 is 0x84.
    EXPECT_EQ(report::barcodeFromDigits(report::BarcodeKind::Interleaved2of5, QStringLiteral("234")),
              report::barcodeFromFontText(QStringLiteral("I25HRd"), bytes("28 84 a4 29")));
    // From digits, the start, the check value 82 and the stop are added by the function.
    EXPECT_EQ(report::barcodeFromDigits(report::BarcodeKind::Code128C, QStringLiteral("1234")),
              report::barcodeFromFontText(QStringLiteral("BarCode 128"), bytes("89 2c 42 72 8a")));
    EXPECT_TRUE(report::barcodeFromDigits(report::BarcodeKind::Code128C, QStringLiteral("12-4")).isEmpty());
}

TEST(BarcodePainter, PaintsEachBarAtItsModules)
{
    const report::BarcodePattern pattern = report::barcodeFromFontText(QStringLiteral("I25HRd"), bytes("28 8e 29"));
    // The image is exactly as wide as the pattern at two pixels a module, so bar edges fall on
    // whole pixels.
    const int module = 2;
    QImage image(pattern.moduleCount() * module, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        report::paintBarcode(painter, QRectF(0, 10, image.width(), 10), pattern);
    }
    // The expected colour of every pixel column: quiet zone, then bars and spaces in turn.
    std::vector<bool> black(size_t(pattern.quietZone * module), false);
    for (qsizetype i = 0; i < pattern.widths.size(); ++i)
        black.insert(black.end(), size_t(pattern.widths.at(i) * module), i % 2 == 0);
    // What is left on the right is the closing quiet zone.
    black.resize(size_t(image.width()), false);
    for (int x = 0; x < image.width(); ++x) {
        EXPECT_EQ(image.pixel(x, 15) == qRgb(0, 0, 0), black[size_t(x)]) << "column " << x;
        EXPECT_EQ(image.pixel(x, 5), qRgb(255, 255, 255)) << "column " << x << " above the rectangle";
    }
}

TEST(BarcodePainter, EmptyPatternPaintsNothing)
{
    QImage image(40, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        report::paintBarcode(painter, QRectF(0, 0, 40, 10), report::BarcodePattern{});
    }
    QImage white(40, 10, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(image, white);
}

} // namespace
