#pragma once

#include "platform/report/barcode/BarcodePattern.h"
#include "platform/report/model/Types.h"

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace report {

// The bar-code fonts that slips and coupons name for their labels.
inline constexpr char kInterleaved2of5Font[] = "I25HRd";
inline constexpr char kCode128Font[] = "BarCode 128";

// Is `fontName` one of the bar-code fonts above (compared without regard to case)?
bool isBarcodeFont(const QString &fontName);

// The bars that a label text shows in a bar-code font, one glyph per byte as the font defines
// them. "I25HRd": "(" start, bytes 130-229 the digit pairs 00-99, ")" stop. "BarCode 128": Code 128
// values as byte - 32, except 232 for 0, 192 for 95 and 193 for 96; the text must run from a start
// value (103-105) to the stop value (106); its check value is drawn as it stands. A text that is no
// whole symbol of its font, or another font, gives an empty pattern (nothing is drawn).
BarcodePattern barcodeFromFontText(const QString &fontName, const QByteArray &encoded);

// The line of digits that "I25HRd" prints under its bars: the pairs of the symbol, two digits
// each. Empty for another font or a text that is no whole symbol.
QString humanReadableFromFontText(const QString &fontName, const QByteArray &encoded);

// The bars of a text of decimal digits in the given symbology (a "0" in front of an odd count;
// Code 128 set C with its check value). A text holding anything but digits gives an empty pattern.
BarcodePattern barcodeFromDigits(BarcodeKind kind, const QString &digits);

// Paints the bars into `rect`, each module rect.width() / pattern.moduleCount() wide and the bars
// as high as the rectangle; the quiet zones and spaces are left as they are (the caller's
// background). An empty pattern paints nothing.
void paintBarcode(QPainter &painter, const QRectF &rect, const BarcodePattern &pattern,
                  const QColor &color = Qt::black);

} // namespace report
