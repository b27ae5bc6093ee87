#pragma once

#include "platform/report/model/Element.h"
#include "platform/report/model/Frame.h"

#include <QColor>
#include <QString>
#include <vector>

namespace report {

// A horizontal strip of the page printed as a whole. Heights are millimetres. `parent` ties a
// child band to the band it follows, a group footer to its group header and a sub-detail band
// to its master detail band (by name, without regard to case).
struct Band {
    BandKind kind = BandKind::Detail;
    QString name;
    double height = 10;
    QColor color = Qt::transparent;
    Frame frame;
    bool enabled = true;
    QString expression; // group headers: the value whose change starts a new group
    QString dataSet;    // detail and sub-detail bands: the table they run over
    QString parent;
    bool newPage = false; // start on a new page
    std::vector<Element> elements;

    bool operator==(const Band &) const = default;
};

} // namespace report
