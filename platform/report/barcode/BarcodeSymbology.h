#pragma once

#include "platform/report/barcode/BarcodePattern.h"

#include <QList>

// The module widths of the two symbologies. Internal to the bar-code drawing.
namespace report::barcode {

// Interleaved 2 of 5: start, one interleaved pattern per pair value 0-99, stop.
BarcodePattern interleaved2of5(const QList<int> &pairs);

// Code 128: one symbol per value as given, start and stop values included (0-106).
BarcodePattern code128(const QList<int> &values);

inline constexpr int kCode128StartC = 105;
inline constexpr int kCode128Stop = 106;

} // namespace report::barcode
