#pragma once

#include <QColor>
#include <QString>

namespace report {

// An element's font. Size is in points; the defaults are those of a new element.
struct Font {
    QString family = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color = Qt::black;
    // How wide the letters print, in percent of the face's own width: a line longer than its box
    // prints condensed to fit it (BandLayout), never stored in a template.
    int stretch = 100;

    bool operator==(const Font &) const = default;
};

} // namespace report
