#pragma once

#include "platform/report/TextFileExport.h"

namespace report {

// One line per band of data: the column header once, then the detail, sub-detail, group, child
// and summary bands, their texts left to right. With "," (CSV) a value holding the separator, a
// quote or a line end is quoted; with a tab (the ".XLS" spreadsheet text) tabs and line ends in a
// value become spaces.
class DelimitedExport : public TextFileExport
{
public:
    DelimitedExport(const QString &path, QChar separator) : TextFileExport(path, Encoding::Windows1252), m_separator(separator) {}
    void addPage(const Page &page) override;

private:
    QString cell(QString text) const;

    QChar m_separator;
    bool m_headerWritten = false;
};

} // namespace report
