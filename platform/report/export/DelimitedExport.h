#pragma once

#include "platform/report/export/TextFileExport.h"

#include <vector>

namespace report {

// One line per band of data: the column header once, then the detail, sub-detail, group, child
// and summary bands. Every line has the cells of the column header's columns, each text under
// the column it stands in on the page, so a spreadsheet shows it under its heading; numbers are
// written plainly ("12000.00") for a spreadsheet to add. With "," (CSV) or a tab (the ".XLS"
// spreadsheet text) a value holding the separator, a quote or a line end is quoted, with its
// quotes doubled. Without a column header the texts go left to right.
class DelimitedExport : public TextFileExport
{
public:
    DelimitedExport(const QString &path, QChar separator) : TextFileExport(path, Encoding::Windows1252), m_separator(separator) {}
    void addPage(const Page &page) override;

private:
    struct Column {
        double left;
        double right;
    };

    QString cell(QString text) const;
    QStringList cells(const PlacedBand &band) const;
    int columnOf(const Element &element) const;

    QChar m_separator;
    bool m_headerWritten = false;
    std::vector<Column> m_columns;
};

} // namespace report
