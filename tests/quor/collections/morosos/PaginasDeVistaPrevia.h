#pragma once

#include <QStringList>

#include <functional>

// Runs `abrir`, which shows a print preview, and returns the text of each of its pages as the PDF
// the preview writes shows it (pdftotext, laid out as on the page); the preview is closed. Empty
// when no preview opened.
QStringList PaginasDeVistaPrevia(const std::function<void()> &abrir);
