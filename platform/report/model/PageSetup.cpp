/*
 * Gives the page size from the kind of paper, with the sides swapped for landscape, custom paper
 * included: Letter then measures 279.4 by 215.9.
 */
#include "platform/report/model/PageSetup.h"

namespace report {

QSizeF PageSetup::pageSize() const
{
    QSizeF size;
    switch (paper) {
    case PaperSize::A4: size = {210, 297}; break;
    case PaperSize::Letter: size = {215.9, 279.4}; break;
    case PaperSize::Legal: size = {215.9, 355.6}; break;
    case PaperSize::Custom: size = {width, height}; break;
    }
    return orientation == Orientation::Landscape ? size.transposed() : size;
}

} // namespace report
