#pragma once

#include "platform/report/model/Page.h"

class QPainter;

namespace report {

// Paints laid-out pages: the one drawing path of preview, printing and PDF.
class PagePainter
{
public:
    // `dotsPerMm`: device units per millimetre; the page's top-left corner is the painter's
    // origin.
    PagePainter(QPainter &painter, double dotsPerMm);

    void paint(const Page &page);

private:
    void paintItem(const PlacedItem &item);
    void paintBars(const Element &element, const QRectF &rect);
    void paintText(const Element &element, const QRectF &rect);
    void paintShape(const Element &element, const QRectF &rect);
    void paintImage(const PlacedItem &item, const QRectF &rect);
    void paintRichText(const Element &element, const QRectF &rect);
    void paintFrame(const Frame &frame, const QRectF &rect);

    QPainter &m_painter;
    double m_dotsPerMm;
};

} // namespace report
