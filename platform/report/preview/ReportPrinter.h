#pragma once

#include "platform/report/model/Page.h"

#include <vector>

class QPrinter;

namespace report {

class TemplateLoader;

// Prints laid-out pages on a printer set up by the caller (the print dialog's page range
// included). Returns false, with a Spanish message in `error`, when the printer cannot start.
bool printPages(const std::vector<Page> &pages, QPrinter &printer, QString *error = nullptr);

// Runs `loader`'s report straight to the printer, without a preview. A run that stops prints
// nothing: false with its message in `error`.
bool printReport(TemplateLoader &loader, QPrinter &printer, QString *error = nullptr);

} // namespace report
