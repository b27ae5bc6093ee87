#pragma once

#include "platform/report/model/Types.h"

#include <QSizeF>

namespace report {

// Paper and margins in millimetres. `width` and `height` are read for custom paper only.
struct PageSetup {
    PaperSize paper = PaperSize::A4;
    Orientation orientation = Orientation::Portrait;
    double width = 210;
    double height = 297;
    double marginLeft = 10;
    double marginTop = 10;
    double marginRight = 10;
    double marginBottom = 10;
    int columns = 1;
    double columnSpace = 0;
    bool printIfEmpty = true;
    bool firstPageHeader = true; // the page header prints on the first page too
    bool lastPageFooter = true;  // the page footer prints on the last page too

    // The page's size in millimetres, turned for landscape.
    QSizeF pageSize() const;
    bool operator==(const PageSetup &) const = default;
};

} // namespace report
