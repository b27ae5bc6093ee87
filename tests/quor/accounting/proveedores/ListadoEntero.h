#pragma once

#include "platform/report/model/Page.h"
#include "tests/quor/slips/plantillas/TextosEnteros.h"

#include <gtest/gtest.h>

#include <vector>

// Every text of a printed list is whole, none runs into the next column, and all of them stay
// inside the page's printable width (margins of 10 mm).
inline void EsperarListadoEntero(const std::vector<report::Page> &paginas)
{
    for (const report::Page &pagina : paginas)
        for (const report::PlacedBand &banda : pagina.bands) {
            EsperarTextosEnteros(banda);
            for (const report::PlacedItem &item : banda.items)
                EXPECT_LE(item.element.left + item.element.width, pagina.size.width() - 10 + 0.01)
                    << item.element.name.toStdString() << ": " << item.element.text.toStdString();
        }
}

// The texts that the detail and summary bands print, in order.
inline QStringList TextosDelListado(const std::vector<report::Page> &paginas)
{
    QStringList textos;
    for (const report::Page &pagina : paginas)
        for (const report::PlacedBand &banda : pagina.bands)
            if (banda.kind == report::BandKind::Detail || banda.kind == report::BandKind::Summary)
                for (const report::PlacedItem &item : banda.items)
                    if (item.element.visible)
                        textos << item.element.text;
    return textos;
}
