#pragma once

#include "platform/report/data/ReportData.h"
#include "platform/report/TemplateFile.h"
#include "platform/report/TemplatePlaces.h"

namespace report {

// Checks that every table, field and band a report's bands and elements name exists once its
// tables are open: a misspelt name would otherwise print a blank column or an empty report.
// Returns false with the first name that finds nothing in `error`, at its place in the
// template file when `places` knows it.
bool checkTemplateNames(const Report &report, const ReportData &data, const TemplatePlaces &places,
                        TemplateError *error);

} // namespace report
