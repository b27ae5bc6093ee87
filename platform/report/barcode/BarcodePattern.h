#pragma once

#include <QList>

namespace report {

// A linear bar code as module widths: bar, space, bar, ... beginning and ending with a bar, the
// start and stop patterns included. `quietZone` modules stay blank on either side.
struct BarcodePattern {
    QList<int> widths;
    int quietZone = 10;

    bool isEmpty() const { return widths.isEmpty(); }
    // Every module of the symbol, both quiet zones included.
    int moduleCount() const;

    bool operator==(const BarcodePattern &) const = default;
};

} // namespace report
