#pragma once

#include <QString>

class QTextDocument;

// Rich-text format (RTF) as the editor and the formatted-memo fields keep it, read and written by
// our own small reader and writer: paragraphs with alignment, indents, one-and-a-half spacing,
// bullets and numbering; characters with font, size, bold, italics, underline (single or wavy),
// colour, highlight, superscript and subscript; tabs, line breaks and PNG or JPEG pictures. Any
// other RTF gives its plain paragraphs; what the reader does not know is left out of the look,
// never out of the text.

// True when `texto` begins as an RTF document does ("{\rtf").
bool EsRtf(const QString &texto);

// The document as RTF (Windows-1252 header, other characters as \u escapes).
QString EscribirRtf(const QTextDocument &documento);

// Replaces the document's content by the RTF `texto`. False, with the document unchanged, when
// the text is no RTF or its groups do not close.
bool LeerRtf(const QString &texto, QTextDocument &documento);
