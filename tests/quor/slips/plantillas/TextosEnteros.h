#pragma once

#include "platform/report/barcode/Barcode.h"
#include "platform/report/model/Page.h"
#include "platform/report/render/FontConversion.h"

#include <QFontMetricsF>
#include <QRectF>

#include <gtest/gtest.h>

#include <iterator>

// Every element of a printed band but its shapes shows its text whole: it does not run into an
// element after it (a text grown to show all its lines included), no line is wider than the
// element and the lines fit its height, wrapped ones too. Bars are measured by their scans.
inline void EsperarTextosEnteros(const report::PlacedBand &banda)
{
    for (auto i = banda.items.begin(); i != banda.items.end(); ++i) {
        const report::Element &e = i->element;
        if (e.kind == report::ElementKind::Shape)
            continue;
        // Boxes placed edge to edge may share a sliver of a hundredth of a millimetre when their
        // places come from pixels: that is no overlap.
        const QRectF lugar(e.left, e.top, e.width - 0.01, e.height - 0.01);
        for (auto o = std::next(i); o != banda.items.end(); ++o)
            if (o->element.kind != report::ElementKind::Shape) {
                EXPECT_FALSE(lugar.intersects(QRectF(o->element.left, o->element.top, o->element.width, o->element.height)))
                    << e.name.toStdString() << " / " << o->element.name.toStdString();
            }
        if (report::isBarcodeFont(e.font.family) || e.text.isEmpty())
            continue;
        if (e.wordWrap) {
            EXPECT_LE(report::textHeight(e.text, e.font, e.width, true), e.height + 0.01) << e.name.toStdString();
            continue;
        }
        const QFontMetricsF medidas(report::layoutFont(e.font));
        for (const QString &linea : e.text.split(u'\n'))
            EXPECT_LE(medidas.horizontalAdvance(linea) / report::kUnitsPerMm, e.width + 0.01)
                << e.name.toStdString() << ": " << linea.toStdString();
        EXPECT_LE(report::textHeight(e.text, e.font, e.width, false), e.height + 0.01) << e.name.toStdString();
    }
}
