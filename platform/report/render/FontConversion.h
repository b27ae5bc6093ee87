#pragma once

#include "platform/report/model/Font.h"

#include <QFont>
#include <QTextOption>
#include <memory>

class QTextDocument;

namespace report {

// Text is measured and painted in one logical unit, a tenth of a point, whatever the device:
// fonts get a pixel size in that unit, so what the layout measures is what prints.
constexpr double kUnitsPerMm = 720.0 / 25.4;

QFont layoutFont(const Font &font);

// How a text that wraps is laid out: between words, and inside a word only where the word alone
// is wider than the line (an account number, a CBU), so that no character is cut off.
QTextOption wrappingOption(Qt::Alignment alignment);

// The height in millimetres that `text` needs in `width` millimetres, wrapped as wrappingOption
// says when `wordWrap`.
double textHeight(const QString &text, const Font &font, double width, bool wordWrap);

// Rich text (HTML) laid out in `width` millimetres, in the same unit as plain text: a size the
// text gives in points is turned into that unit, so "12pt" prints as large as a 12-point label.
std::unique_ptr<QTextDocument> richTextDocument(const QString &html, const Font &font, double width);

// The height in millimetres of rich text (HTML) laid out in `width` millimetres.
double richTextHeight(const QString &html, const Font &font, double width);

} // namespace report
