#pragma once

#include <QColor>

namespace report {

// The lines drawn around a band or an element; width in millimetres.
struct Frame {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
    QColor color = Qt::black;
    double width = 0.2;

    bool any() const { return left || top || right || bottom; }
    bool operator==(const Frame &) const = default;
};

} // namespace report
