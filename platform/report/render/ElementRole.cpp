/*
 * Decides from kind and font whether an element is drawn as bars or as readable text; pictures and
 * shapes are neither.
 */
#include "platform/report/render/ElementRole.h"

#include "platform/report/barcode/Barcode.h"

namespace report {

namespace {
bool isTextual(ElementKind kind)
{
    return kind == ElementKind::Label || kind == ElementKind::DataField || kind == ElementKind::Expression;
}
} // namespace

bool drawsBars(const Element &element)
{
    return element.kind == ElementKind::BarCode || (isTextual(element.kind) && isBarcodeFont(element.font.family));
}

bool showsText(const Element &element)
{
    switch (element.kind) {
    case ElementKind::Image:
    case ElementKind::DataImage:
    case ElementKind::Shape:
    case ElementKind::BarCode: return false;
    // A data field in a bar-code font holds codes, so it is not readable text.
    default: return !drawsBars(element);
    }
}

} // namespace report
