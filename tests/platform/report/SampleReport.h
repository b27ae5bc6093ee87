#pragma once

#include "platform/report/export/ExportFilter.h"
#include "platform/report/data/MemorySource.h"
#include "platform/report/model/Report.h"

#include <QByteArray>
#include <QString>

#include <functional>

// A built-in report made in code, as the program's own reports are: owners' balances grouped by
// building, with group and grand totals and a page footer.
namespace sample {

report::Report balancesReport();
report::MemorySource balancesRows();

report::Element label(const QString &name, const QString &text, double left, double width,
                      report::Alignment alignment = report::Alignment::Left);
report::Element field(const QString &name, report::ElementKind kind, const QString &source,
                      double left, double width, const QString &mask = {});
report::Band band(report::BandKind kind, const QString &name, double height,
                  std::vector<report::Element> elements);

// The balances report, as `change` leaves it and its rows, exported in `format`: the file's bytes.
QByteArray exportedBalances(report::ExportFormat format,
                            const std::function<void(report::Report &, report::MemorySource &)> &change = {});

// Runs `report` over no data into the PDF file `pdf`; false when the file could not be written.
bool exportPdf(report::Report report, const QString &pdf);

// Runs a command; returns its standard output (empty on failure).
QString run(const QString &program, const QStringList &arguments);
// Compares `actual` with the golden file tests/fixtures/report/<name>; with QUOR_UPDATE_GOLDEN
// set, writes it instead.
void expectGolden(const QString &name, const QByteArray &actual);

} // namespace sample
