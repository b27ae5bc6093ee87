#pragma once

#include "platform/report/model/Element.h"

namespace report {

// A bar-code element, or a label, data field or expression in a bar-code font: drawn as bars.
bool drawsBars(const Element &element);

// Whether an element's text is readable text (what the export filters write).
bool showsText(const Element &element);

} // namespace report
