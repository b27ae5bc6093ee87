#pragma once

class QWidget;

namespace trazel {

class ReportDocument;

// The property dialog of what is selected: one element (with its name), several elements (the
// values they share; what is typed applies to all), or the selected band (with its name). What
// the user accepts is one edit. Returns false when nothing was selected.
bool editSelectionProperties(ReportDocument &document, QWidget *parent);

// The report's options: its name and title and the page.
void editReportOptions(ReportDocument &document, QWidget *parent);

} // namespace trazel
