#pragma once

#include <QByteArray>
#include <QString>

// The texts that draw a payment code with the slips' bar-code fonts. Each result is a string of
// single bytes in the font's own encoding: keep it as bytes up to the drawing, never pass it
// through a text codec (the bytes 128-159 are no Latin-1 characters in Windows-1252).
// Both throw ErrorConversion when the digits hold a character that is no digit.

// Interleaved 2 of 5 for the font "I25HRd": "(" (start), one byte 130 + v for each pair v of
// digits (a "0" in front of an odd count), ")" (stop). "1234" -> ( 142 164 ).
QByteArray CodificarI25(const QString &digitos);

// Code 128 set C for the font "BarCode 128": trimmed, a "0" in front of an odd count; byte 137
// (start C), one byte 32 + v per pair, the check byte, byte 138 (stop); then the bytes 32, 127
// and 128 become 232, 192 and 193. "1234" -> 137 44 66 114 138.
QByteArray CodificarCode128C(const QString &digitos);
