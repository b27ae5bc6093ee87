#pragma once

#include "platform/report/model/Report.h"
#include "platform/report/TemplateProperty.h"

namespace report {

// What a template's numbers can be (docs/templates.md): a length in millimetres (a position, a
// size, a margin, a line's width) from 0 to kLongestLength, a paper's side from 1; a font's size in
// points from kSmallestFontSize to kLargestFontSize; from 1 to kMostColumns columns. Reading a
// property refuses a value outside, so the loader does, and so does the designer's property grid.
inline constexpr double kLongestLength = 2000;
inline constexpr double kSmallestFontSize = 1;
inline constexpr double kLargestFontSize = 1000;
inline constexpr int kMostColumns = 20;

// The keys of each block of a template file, in the order they are written.
const PropertyList<Report> &reportProperties();
const PropertyList<PageSetup> &pageProperties();
const PropertyList<TableDef> &tableProperties();
const PropertyList<LookupField> &lookupProperties();
const PropertyList<QueryDef> &queryProperties();
const PropertyList<Band> &bandProperties();
const PropertyList<Element> &elementProperties();

} // namespace report
