#pragma once

#include "platform/report/model/Report.h"
#include "platform/report/TemplateProperty.h"

namespace report {

// The keys of each block of a template file, in the order they are written.
const PropertyList<Report> &reportProperties();
const PropertyList<PageSetup> &pageProperties();
const PropertyList<TableDef> &tableProperties();
const PropertyList<LookupField> &lookupProperties();
const PropertyList<QueryDef> &queryProperties();
const PropertyList<Band> &bandProperties();
const PropertyList<Element> &elementProperties();

} // namespace report
