#pragma once

#include <QString>

// The text of a PDF file as pdftotext reads it, laid out as printed, with runs of blanks and line
// ends folded into one blank.
QString TextoDePdf(const QString &pdf);
