#pragma once

#include "platform/report/model/Element.h"

#include <QImage>
#include <QRectF>
#include <QVariant>
#include <QSizeF>
#include <vector>

namespace report {

// One element as it prints: a copy of the element at its place on the page (millimetres from
// the page's top-left corner) with `text` replaced by what it shows; `image` for pictures;
// `value` the field's or expression's value behind the text (invalid for other kinds), so that
// an export can write a number as a number.
struct PlacedItem {
    Element element;
    QImage image;
    QVariant value;
};

struct PlacedBand {
    BandKind kind = BandKind::Detail;
    QString name;
    QRectF rect; // millimetres on the page
    QColor color;
    Frame frame;
    std::vector<PlacedItem> items;
};

// A laid-out page: everything the painter and the export filters need, nothing they compute.
struct Page {
    int number = 0;
    QSizeF size; // millimetres
    std::vector<PlacedBand> bands;
};

// Receives the pages of a run one at a time, so a long report never holds all of them.
class PageConsumer
{
public:
    virtual ~PageConsumer() = default;
    virtual void addPage(const Page &page) = 0;
};

} // namespace report
