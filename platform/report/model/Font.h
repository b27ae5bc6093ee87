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

    bool operator==(const Font &) const = default;
};

} // namespace report
